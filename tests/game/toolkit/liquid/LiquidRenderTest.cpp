#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "engine/platform/Window.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "game/toolkit/Liquid.h"

namespace mischief {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr float PI = 3.14159265f;
constexpr int SEGMENTS = 40;

// A wall of revolution from radius r0 at y0 to r1 at y1; the normal faces out, or in.
void Wall(eng::MeshBuilder& b, float r0, float y0, float r1, float y1, bool inward) {
  const float slope = (r0 - r1) / (y1 - y0);
  b.AddGrid(SEGMENTS, 1, [&](float u, float v, Vec3& p, Vec3& n) {
    const float a = u * 2.0f * PI;
    const float r = r0 + (r1 - r0) * v;
    p = Vec3(std::cos(a) * r, y0 + (y1 - y0) * v, std::sin(a) * r);
    n = glm::normalize(Vec3(std::cos(a), slope, std::sin(a))) * (inward ? -1.0f : 1.0f);
  });
}

// A flat ring (or disc when inner is 0) at height y facing up or down.
void Ring(eng::MeshBuilder& b, float inner, float outer, float y, bool up) {
  b.AddGrid(SEGMENTS, 1, [&](float u, float v, Vec3& p, Vec3& n) {
    const float a = u * 2.0f * PI;
    const float r = inner + (outer - inner) * v;
    p = Vec3(std::cos(a) * r, y, std::sin(a) * r);
    n = Vec3(0, up ? 1.0f : -1.0f, 0);
  });
}

// A tumbler: a slightly flared open glass with a thick base, standing on y = 0.
std::shared_ptr<eng::Mesh> Glass(float r0, float r1, float h, float wall, float base) {
  eng::MeshBuilder b;
  Wall(b, r0, 0.0f, r1, h, false);
  Wall(b, r0 - wall, base, r1 - wall, h, true);
  Ring(b, r1 - wall, r1, h, true);
  Ring(b, 0.0f, r0 - wall, base, true);
  Ring(b, 0.0f, r0, 0.0f, false);
  return b.Build("Glass");
}

// The glass's inside as a closed solid: the liquid's mesh.
std::shared_ptr<eng::Mesh> Contents(float r0, float r1, float y0, float y1) {
  eng::MeshBuilder b;
  Wall(b, r0, y0, r1, y1, false);
  Ring(b, 0.0f, r1, y1, true);
  Ring(b, 0.0f, r0, y0, false);
  return b.Build("Contents");
}

// Renders two glasses half full: one standing still, one just pushed sideways and sloshing.
class LiquidRender : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::WindowOptions o;
    o.mode = eng::WindowMode::Offscreen;
    o.width = 720;
    o.height = 540;
    std::string err;
    ASSERT_TRUE(window_.Open(o, &err)) << err;
    renderer_ = std::make_unique<eng::Renderer>();
    ASSERT_TRUE(renderer_->Init(&err)) << err;
    eng::RenderSettings::fog = false;
    eng::RenderSettings::ambientSkyColor = Color(0.8f, 0.82f, 0.9f, 1);
    eng::RenderSettings::ambientEquatorColor = Color(0.6f, 0.6f, 0.64f, 1);
    eng::RenderSettings::ambientGroundColor = Color(0.42f, 0.4f, 0.38f, 1);
  }
  void TearDown() override {
    renderer_.reset();
    window_.Close();
    eng::Screen::SetSize(540, 960);
  }

  Liquid& GlassOf(Vec3 pos, Color tint, eng::GameObject*& root) {
    constexpr float R0 = 0.22f, R1 = 0.28f, H = 0.7f, WALL = 0.018f, BASE = 0.06f;
    root = &eng::GameObject::Create("Tumbler");
    root->transform().SetPosition(pos);
    auto& glass = eng::GameObject::Create("Glass", &root->transform());
    auto glassMat = eng::Material::Create(eng::Shaders::LIT);
    glassMat->SetColor(Color(0.85f, 0.95f, 1.0f, 0.22f));
    glassMat->renderQueue = eng::RenderQueue::TRANSPARENT;
    glassMat->doubleSided = true;
    glass.AddComponent<eng::MeshRenderer>(Glass(R0, R1, H, WALL, BASE), glassMat);
    auto& inside = eng::GameObject::Create("Liquid", &root->transform());
    // Just inside the walls, so the glass reads as a skin over the liquid.
    const float in = WALL + 0.004f;
    inside.AddComponent<eng::MeshRenderer>(Contents(R0 - in, R1 - in, BASE + 0.003f, H - 0.01f),
                                           Liquid::NewMaterial(tint));
    Liquid& l = inside.AddComponent<Liquid>();
    l.SetProgress(0.5f);
    return l;
  }

  // A camera a little above a table, a sun, and the table.
  eng::Camera& Stage() {
    auto& camGo = eng::GameObject::Create("Main Camera");
    camGo.tag = "MainCamera";
    camGo.transform().SetPosition(Vec3(0, 1.05f, 2.3f));
    camGo.transform().LookAt(Vec3(0, 0.3f, 0));
    auto& cam = camGo.AddComponent<eng::Camera>();
    cam.fieldOfView = 32;
    cam.backgroundColor = Color(0.93f, 0.9f, 0.84f, 1);
    auto& sun = eng::GameObject::Create("Sun");
    sun.transform().SetEulerAngles(Vec3(50, 150, 0));
    sun.AddComponent<eng::Light>().intensity = 0.7f;
    auto& table = eng::GameObject::Create("Table");
    table.transform().SetPosition(Vec3(0, -0.05f, 0));
    auto tableMat = eng::Material::Create(eng::Shaders::LIT);
    tableMat->SetColor(Color(0.6f, 0.7f, 0.66f, 1));
    table.AddComponent<eng::MeshRenderer>(eng::Primitives::Box(Vec3(4, 0.1f, 3)), tableMat);
    return cam;
  }
  eng::PixelImage Shoot(const char* file) {
    renderer_->Render(world_);
    eng::PixelImage img = renderer_->ReadPixels();
    const std::string path = std::string(MISCHIEF_LIQUID_OUT_DIR) + "/" + file;
    EXPECT_TRUE(eng::SavePng(img, path));
    std::cout << "wrote " << path << "\n";
    return img;
  }
  // A warm colour (juice, coffee) where p shows on the image; the glass and fog pale it.
  static bool Orange(const eng::PixelImage& img, const eng::Camera& cam, Vec3 p, int margin = 60) {
    const Vec3 s = cam.WorldToScreenPoint(p);
    const uint8_t* px = img.Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    return px[0] > px[2] + margin && px[1] > px[2] + margin / 3;
  }

  eng::Window window_;
  std::unique_ptr<eng::Renderer> renderer_;
  eng::World world_;
};

TEST_F(LiquidRender, GlassHalfFullSloshing) {
  eng::Camera& cam = Stage();
  eng::GameObject* still = nullptr;
  eng::GameObject* pushed = nullptr;
  Liquid& calm = GlassOf(Vec3(-0.45f, 0, 0), Color(1.0f, 0.55f, 0.08f, 1), still);
  Liquid& slosh = GlassOf(Vec3(0.1f, 0, 0), Color(0.2f, 0.55f, 0.95f, 1), pushed);
  world_.Frame();
  calm.wobbleAmountToAddX = calm.wobbleAmountToAddZ = 0.0f;  // no kick from being placed
  slosh.wobbleAmountToAddX = slosh.wobbleAmountToAddZ = 0.0f;
  // A quick push sideways, then a stop; render near a peak of the swing.
  for (int i = 0; i < 18; ++i) {
    pushed->transform().SetPosition(pushed->transform().position() + Vec3(0.02f, 0, 0));
    world_.Frame();
  }
  for (int i = 0;
       i < 120 && std::abs(slosh.wobbleAmountX) < 0.9f * std::abs(slosh.wobbleAmountToAddX); ++i)
    world_.Frame();
  EXPECT_GT(std::abs(slosh.wobbleAmountX), 0.2f);
  EXPECT_EQ(calm.wobbleAmountX, 0.0f);

  eng::PixelImage img = Shoot("liquid_glass.png");
  // Down the middle of the calm glass: liquid in the lower half, none above it.
  const Vec3 c = still->transform().position();
  EXPECT_TRUE(Orange(img, cam, c + Vec3(0, 0.2f, 0.25f)));
  EXPECT_FALSE(Orange(img, cam, c + Vec3(0, 0.62f, 0.25f)));
}

// A tipped glass keeps a level surface; a texture blended in and fog must not break the shader
// (a program that fails to build draws nothing).
TEST_F(LiquidRender, TippedTexturedGlassInFog) {
  eng::Camera& cam = Stage();
  eng::RenderSettings::fog = true;
  eng::RenderSettings::fogMode = eng::FogMode::Linear;
  eng::RenderSettings::fogColor = Color(0.93f, 0.9f, 0.84f, 1);
  eng::RenderSettings::fogStartDistance = 2.0f;
  eng::RenderSettings::fogEndDistance = 9.0f;
  eng::GameObject* root = nullptr;
  Liquid& l = GlassOf(Vec3(0, 0.05f, 0), Color(1, 1, 1, 1), root);
  root->transform().SetEulerAngles(Vec3(0, 0, -25));
  // Coffee below, a wavy band of cream above it.
  auto tex = eng::Texture::Create(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      // Rows count up the mesh's v: the last ones are the top of the liquid.
      tex->SetPixel(x, y,
                    y > 20 + 2 * std::sin(x * 0.6f) ? Color(1.0f, 0.9f, 0.7f, 1)
                                                    : Color(0.62f, 0.36f, 0.16f, 1));
  l.SetTexture(tex);
  l.SetTextureAlpha(1.0f);
  l.SetTopColor(Color(1.0f, 0.92f, 0.75f, 1));
  world_.Frame();
  l.wobbleAmountToAddX = l.wobbleAmountToAddZ = 0.0f;
  world_.Frame();

  eng::PixelImage img = Shoot("liquid_glass_tipped.png");
  eng::RenderSettings::fog = false;
  const Vec3 low = root->transform().TransformPoint(Vec3(0, 0.15f, 0.2f));
  EXPECT_TRUE(Orange(img, cam, low, 30));
  // The surface stays level: straight up from there, past the half-way height, is no coffee.
  EXPECT_FALSE(Orange(img, cam, low + Vec3(0, 0.42f, 0), 30));
}

}  // namespace
}  // namespace mischief
