/*
 * Renders a small scene off screen with and without PostProcessHeightFog and compares the pixels.
 * SetUp opens the window, starts the renderer and builds the scene and the fog material, but adds
 * no fog effect; each test first shoots a clear picture and then attaches the effect itself.
 * Fogged measures the change at one world point, and MaxDiff measures it over the whole image. It
 * needs a machine that can open an offscreen window, or SetUp fails before the test body runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "game/toolkit/PostProcessHeightFog.h"

namespace mischief {
namespace {

using eng::Color;
using eng::Vec3;

const Color FOG(0.95f, 0.95f, 1.0f, 1.0f);

// A ground with a tall pillar and a ball high above it, seen from a little above.
class HeightFogRender : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::WindowOptions o;
    o.mode = eng::WindowMode::Offscreen;
    o.width = 480;
    o.height = 360;
    std::string err;
    ASSERT_TRUE(window_.Open(o, &err)) << err;
    renderer_ = std::make_unique<eng::Renderer>();
    ASSERT_TRUE(renderer_->Init(&err)) << err;
    eng::RenderSettings::fog = false;

    auto& camGo = eng::GameObject::Create("Main Camera");
    camGo.tag = "MainCamera";
    camGo.transform().SetPosition(Vec3(0, 3.0f, 9.0f));
    camGo.transform().LookAt(Vec3(0, 1.0f, 0));
    cam_ = &camGo.AddComponent<eng::Camera>();
    cam_->backgroundColor = Color(0.3f, 0.5f, 0.8f, 1);
    auto& sun = eng::GameObject::Create("Sun");
    sun.transform().SetEulerAngles(Vec3(50, 150, 0));
    sun.AddComponent<eng::Light>().intensity = 0.8f;
    Shape(eng::Primitives::Plane(40, 40), Color(0.3f, 0.6f, 0.3f, 1), Vec3(0, 0, 0));
    Shape(eng::Primitives::Box(Vec3(1, 4, 1)), Color(0.8f, 0.4f, 0.2f, 1), Vec3(-1.5f, 2, 0));
    Shape(eng::Primitives::Sphere(0.5f), Color(0.9f, 0.1f, 0.1f, 1), Vec3(1.5f, 3.2f, 0));

    material_ = eng::Material::Create(eng::Shaders::HEIGHT_FOG);
    material_->SetColor("_FogColor", FOG);
    material_->SetFloat("_FogHeight", 0.3f);
    material_->SetFloat("_FogFalloff", 1.2f);
    material_->SetFloat("_FogDensity", 0.25f);
  }
  // Also runs when SetUp has failed, so the renderer may be null here, which reset accepts. The
  // renderer goes before the window it was started under, and the screen size, which is global, is
  // set for the tests that follow.
  void TearDown() override {
    renderer_.reset();
    window_.Close();
    eng::Screen::SetSize(540, 960);
  }
  void Shape(std::shared_ptr<eng::Mesh> mesh, Color c, Vec3 pos) {
    auto& go = eng::GameObject::Create(mesh->name);
    go.transform().SetPosition(pos);
    auto mat = eng::Material::Create(eng::Shaders::LIT);
    mat->SetColor(c);
    go.AddComponent<eng::MeshRenderer>(std::move(mesh), mat);
  }
  // Steps the world before drawing, so the frame's updates see what a test changed since the last
  // shot. Nothing in the scene is set moving, so two shots differ by the effect alone.
  eng::PixelImage Shoot() {
    world_.Frame();
    renderer_->Render(world_);
    return renderer_->ReadPixels();
  }
  // How far a pixel moved towards the fog colour, 0 (not at all) to 1.
  float Fogged(const eng::PixelImage& clear, const eng::PixelImage& fogged, Vec3 p) const {
    const Vec3 s = cam_->WorldToScreenPoint(p);
    const uint8_t* a = clear.Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    const uint8_t* b = fogged.Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    float best = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float target = FOG[i] * 255.0f, gap = target - a[i];
      // A channel already close to the fog colour is skipped, since a small gap would blow
      // rounding noise up into a large share. If all three are skipped the result is 0.
      if (std::abs(gap) > 20.0f) best = std::max(best, (b[i] - a[i]) / gap);
    }
    return best;
  }
  // The images must be of equal size, because the index runs over the first and reads both.
  static int MaxDiff(const eng::PixelImage& a, const eng::PixelImage& b) {
    int worst = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i)
      worst = std::max(worst, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    return worst;
  }

  eng::Window window_;
  std::unique_ptr<eng::Renderer> renderer_;
  eng::World world_;
  eng::Camera* cam_ = nullptr;
  std::shared_ptr<eng::Material> material_;
};

TEST_F(HeightFogRender, FogLiesLowThickensWithDistanceAndLeavesTheSkyAndHighThingsClear) {
  const eng::PixelImage clear = Shoot();
  auto& fog = cam_->gameObject().AddComponent<PostProcessHeightFog>();
  fog.material = material_;
  const eng::PixelImage fogged = Shoot();
  const std::string path = std::string(MISCHIEF_FOG_OUT_DIR) + "/height_fog.png";
  ASSERT_TRUE(eng::SavePng(fogged, path));
  std::cout << "wrote " << path << "\n";

  // Both points lie on the bare ground beside the pillar, about 5 and 21 units from the camera, so
  // the difference between them comes from distance and not from height.
  const float nearGround = Fogged(clear, fogged, Vec3(0, 0, 5));
  const float farGround = Fogged(clear, fogged, Vec3(0, 0, -12));
  EXPECT_GT(nearGround, 0.3f);
  EXPECT_GT(farGround, nearGround + 0.2f);
  // The z of 0.5 puts this point and the two below on the faces turned to the camera: the ball's
  // radius and half the box's depth are both 0.5.
  EXPECT_LT(Fogged(clear, fogged, Vec3(1.5f, 3.2f, 0.5f)), 0.02f);   // the ball, high up
  EXPECT_LT(Fogged(clear, fogged, Vec3(-1.5f, 3.8f, 0.5f)), 0.02f);  // the pillar's top
  EXPECT_GT(Fogged(clear, fogged, Vec3(-1.5f, 0.1f, 0.5f)), 0.2f);   // and its foot
  // Two rows below the top edge, where no object reaches. The background must come through
  // exactly, without even a rounding step.
  const uint8_t* sky = fogged.Pixel(fogged.width / 2, 2);
  EXPECT_EQ(sky[0], clear.Pixel(clear.width / 2, 2)[0]);
  EXPECT_EQ(sky[2], clear.Pixel(clear.width / 2, 2)[2]);
  EXPECT_TRUE(fog.needsDepthTexture);
}

TEST_F(HeightFogRender, AnEffectElsewhereNamesItsCameraAndWithoutAMaterialChangesNothing) {
  const eng::PixelImage clear = Shoot();
  auto& holder = eng::GameObject::Create("Post");
  auto& fog = holder.AddComponent<PostProcessHeightFog>();
  fog.camera = eng::Ref<eng::Camera>(cam_);
  // The effect is already active here but has no material. A difference of 1 per channel is
  // allowed for rounding in the copy.
  EXPECT_LE(MaxDiff(clear, Shoot()), 1);  // a plain copy through the off-screen image
  fog.material = material_;
  EXPECT_GT(Fogged(clear, Shoot(), Vec3(0, 0, 5)), 0.3f);
  // The material starts without this matrix being set by the test, so a value other than identity
  // shows that the effect filled it in while rendering.
  EXPECT_NE(material_->GetMatrix("_Matrix_Inv_VP"), eng::Mat4(1.0f));
  fog.SetEnabled(false);
  EXPECT_LE(MaxDiff(clear, Shoot()), 1);
}

}  // namespace
}  // namespace mischief
