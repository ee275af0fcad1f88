#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "ButtSlapFixture.h"
#include "engine/platform/Window.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"

namespace mischief::buttslap::testing {
namespace {

// Renders a butt-slap level of the real game scene offscreen at its key moments and writes
// PNGs to look at (not compared with goldens): the walk-up, the gauge, the slap, the cheer.
class ButtSlapRender : public ButtSlapFixture {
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
  void Save(const std::string& file) {
    renderer_->Render(world, &world.System<eng::UiSystem>().FrameBatch());
    const eng::PixelImage img = renderer_->ReadPixels();
    const std::string path = std::string(MISCHIEF_BUTTSLAP_OUT_DIR) + "/" + file;
    EXPECT_TRUE(eng::SavePng(img, path));
    std::cout << "wrote " << path << "\n";
  }

  eng::Window window_;
  std::unique_ptr<eng::Renderer> renderer_;
};

TEST_F(ButtSlapRender, KeyMoments) {
  for (auto [target, player] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}}) {
    events.clear();
    StartWith({{target, player}});
    const std::string tag = "buttslap_" + std::to_string(target) + std::to_string(player) + "_";
    RunUntil(0.7);
    Save(tag + "1_intro.png");
    RunUntil(2.2);
    Save(tag + "2_gauge.png");
    Tap();
    while (Game().camAngle1->activeSelf() && Since() < 5) world.Frame();
    world.RunFor(0.08);
    Save(tag + "3_slap.png");
    world.RunFor(1.2);
    Save(tag + "4_run.png");
    world.RunFor(0.9);
    Save(tag + "5_cheer.png");
    if (target != 0) continue;
    world.RunFor(1.2);
    Save(tag + "6_clear.png");
  }
}

}  // namespace
}  // namespace mischief::buttslap::testing
