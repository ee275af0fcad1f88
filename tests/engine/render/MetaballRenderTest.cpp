#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "GoldenImage.h"
#include "engine/platform/Window.h"
#include "engine/render/MetaballRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

constexpr int SIZE = 256;

class MetaballRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowOptions o;
    o.mode = WindowMode::Offscreen;
    o.width = o.height = SIZE;
    std::string err;
    ASSERT_TRUE(window_.Open(o, &err)) << "no GL context on the offscreen driver: " << err;
    renderer_ = std::make_unique<Renderer>();
    ASSERT_TRUE(renderer_->Init(&err)) << err;
    renderer_->SetEdgeFilter(false);
  }
  void TearDown() override {
    renderer_.reset();
    window_.Close();
    Screen::SetSize(540, 960);
  }
  std::array<int, 4> At(const PixelImage& img, int x, int y) {
    const uint8_t* p = img.Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
  }
  void Drop(Vec2 at, float size = 0.9f) {
    GameObject& go = GameObject::Create("Drop");
    go.transform().SetPosition(Vec3(at, 0.0f));
    MetaballRenderer::DropSprite(go, Color(0.9f, 0.3f, 0.1f, 1.0f), size);
  }
  World world_;
  Window window_;
  std::unique_ptr<Renderer> renderer_;
};

// Drops close together read as one surface with a darker rim; a lone drop far off is its own
// round blob; nothing of the drops' soft sprites shows outside the surface.
TEST_F(MetaballRenderTest, NearDropsMergeIntoOneOutlinedSurface) {
  GameObject& camGo = GameObject::Create("Main Camera");
  camGo.tag = "MainCamera";
  camGo.transform().SetPosition(Vec3(0.0f, 0.0f, -10.0f));
  Camera& cam = camGo.AddComponent<Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 2.0f;
  cam.backgroundColor = Color(0.15f, 0.2f, 0.3f, 1.0f);
  auto& metaballs = camGo.AddComponent<MetaballRenderer>();
  metaballs.planeDistance = 9.0f;
  metaballs.fluidColor = Color(0.9f, 0.3f, 0.1f, 1.0f);
  for (int i = 0; i < 6; ++i) Drop(Vec2(-1.5f + 0.3f * static_cast<float>(i), -0.5f));
  Drop(Vec2(1.2f, 1.0f));
  world_.RunFrames(1);
  renderer_->Render(world_);
  const PixelImage img = renderer_->ReadPixels();
  EXPECT_TRUE(test::CompareWithGolden("metaball_surface", img).empty())
      << test::CompareWithGolden("metaball_surface", img);
  // Between the 3rd and 4th drops (x = -0.75, y = -0.5): the surface's own colour, opaque.
  const auto mid = At(img, 104, 160);
  EXPECT_GT(mid[0], 200);
  EXPECT_LT(mid[2], 60);
  EXPECT_EQ(mid[3], 255);
  // Between the row and the lone drop: background.
  EXPECT_NEAR(At(img, 200, 170)[2], 77, 1);
  // The lone drop (x = 1.2, y = 1): filled at its middle, rimmed darker.
  EXPECT_GT(At(img, 205, 64)[0], 200);
  // Above the row, well clear of it: background, no soft halo.
  EXPECT_NEAR(At(img, 64, 110)[2], 77, 1);
}

}  // namespace
}  // namespace eng
