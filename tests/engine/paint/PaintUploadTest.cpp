#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/paint/PaintableSurface.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

// Drawn on SDL's offscreen driver: a stamp uploads its footprint only, and the erased part of
// an alpha-tested surface shows what is behind it.
class PaintUploadTest : public ::testing::Test {
 protected:
  static constexpr int SIZE = 128;
  void SetUp() override {
    WindowOptions o;
    o.mode = WindowMode::Offscreen;
    o.width = o.height = SIZE;
    std::string err;
    ASSERT_TRUE(window_.Open(o, &err)) << err;
    renderer_ = std::make_unique<Renderer>();
    ASSERT_TRUE(renderer_->Init(&err)) << err;
  }
  void TearDown() override {
    renderer_.reset();
    window_.Close();
    Screen::SetSize(540, 960);
  }
  Window window_;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(PaintUploadTest, AStampUploadsItsFootprintAndCutsTheSurface) {
  World world;
  // A 2 x 2 ground plane under a camera looking straight down at it, red behind (the clear).
  auto& camGo = GameObject::Create("Main Camera");
  camGo.tag = "MainCamera";
  camGo.transform().SetPosition(Vec3(0, 3, 0));
  camGo.transform().LookAt(Vec3(0), Vec3(0, 0, 1));
  auto& cam = camGo.AddComponent<Camera>();
  cam.backgroundColor = Color(1, 0, 0, 1);
  PaintableSurface* surface = nullptr;
  {
    World::DeferAwake defer(world);
    auto& ground = GameObject::Create("Ground");
    auto mat = Material::Create(Shaders::UNLIT);
    mat->renderQueue = RenderQueue::ALPHA_TEST;
    mat->SetFloat("_Cutoff", 0.5f);
    ground.AddComponent<MeshRenderer>(Primitives::Plane(2.0f, 2.0f), mat);
    surface = &ground.AddComponent<PaintableSurface>();
    surface->width = surface->height = 64;
    surface->fill = Color(0, 1, 0, 1);
  }
  world.Frame();
  renderer_->Render(world);
  EXPECT_EQ(renderer_->stats().texelsUploaded, 64 * 64);
  const Vec3 centre = cam.WorldToScreenPoint(Vec3(0));
  EXPECT_EQ(renderer_->ReadPixels().Pixel(int(centre.x), int(centre.y))[1], 255);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(cam.ScreenPointToRay(Vec2(centre.x, centre.y)), hit));
  PaintBrush b;
  b.mode = BrushMode::Erase;
  b.radius = 6.0f;
  b.hardness = 1.0f;
  Texture::DirtyRect touched;
  ASSERT_TRUE(surface->PaintAtHit(hit, b, &touched));
  renderer_->Render(world);
  EXPECT_EQ(renderer_->stats().texelsUploaded,
            (touched.x1 - touched.x0) * (touched.y1 - touched.y0));
  EXPECT_LE(renderer_->stats().texelsUploaded, 13 * 13);
  const PixelImage img = renderer_->ReadPixels();
  // The centre now shows the clear colour through the hole; a point off the stamp is ground.
  EXPECT_EQ(img.Pixel(int(centre.x), int(centre.y))[0], 255);
  EXPECT_EQ(img.Pixel(int(centre.x), int(centre.y))[1], 0);
  const Vec3 aside = cam.WorldToScreenPoint(Vec3(0.6f, 0, 0.6f));
  EXPECT_EQ(img.Pixel(int(aside.x), int(aside.y))[1], 255);
}

}  // namespace
}  // namespace eng
