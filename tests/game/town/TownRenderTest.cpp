#include <gtest/gtest.h>

#include <iostream>

#include "engine/platform/Window.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "game/core/ProgressValues.h"
#include "tests/game/town/TownFixture.h"

namespace mischief::testing {
namespace {

// Renders the town offscreen with an empty, a half-full and a full room and writes PNGs to
// look at (not compared with a golden).
class TownRender : public TownFixture {
 protected:
  void SetUp() override {
    eng::WindowOptions o;
    o.mode = eng::WindowMode::Offscreen;
    o.width = 540;
    o.height = 960;
    std::string err;
    ASSERT_TRUE(window_.Open(o, &err)) << err;
    renderer_ = std::make_unique<eng::Renderer>();
    ASSERT_TRUE(renderer_->Init(&err)) << err;
    eng::Screen::SetSize(540, 960);
  }
  void TearDown() override {
    renderer_.reset();
    window_.Close();
  }
  void Shoot(int roomLevel, int coins, const char* file) {
    RoomLevel::Value = roomLevel;
    TotalCoin::Value = coins;
    StartTown();
    Run(1.0);
    renderer_->Render(world, &world.System<eng::UiSystem>().FrameBatch());
    eng::PixelImage img = renderer_->ReadPixels();
    const std::string path = std::string(MISCHIEF_TOWN_OUT_DIR) + "/" + file;
    EXPECT_TRUE(eng::SavePng(img, path));
    std::cout << "wrote " << path << "\n";
  }

  eng::Window window_;
  std::unique_ptr<eng::Renderer> renderer_;
};

TEST_F(TownRender, EmptyHalfAndFullRoom) {
  StartTown();
  const int items = static_cast<int>(Town()._townItems.size());
  Shoot(0, 40, "town_empty.png");
  Shoot(items / 2, 2500, "town_half.png");
  Shoot(items, 12000, "town_full.png");
}

}  // namespace
}  // namespace mischief::testing
