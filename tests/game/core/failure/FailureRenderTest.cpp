#include <gtest/gtest.h>

#include <iostream>

#include "FailureFixture.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace mischief::testing {
namespace {

// The game scene drawn offscreen at the failure and clear screens; the PNGs are for a look.
class FailureRender : public FailureFixture {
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
  }
  void TearDown() override {
    renderer_.reset();
    window_.Close();
  }
  void Shot(const std::string& name) {
    world.Frame();
    renderer_->Render(world, &world.System<eng::UiSystem>().FrameBatch());
    renderer_->Finish();
    const std::string path = std::string(MISCHIEF_FAILURE_OUT_DIR) + "/" + name + ".png";
    ASSERT_TRUE(window_.SaveScreenshot(path)) << path;
    std::cout << "wrote " << path << "\n";
  }

  eng::Window window_;
  std::unique_ptr<eng::Renderer> renderer_;
};

TEST_F(FailureRender, CountingPanelPlainPanelAndRankView) {
  StartGameScene();
  Run(1.1);
  LoseNow();
  Run(2.3);
  Shot("failure_counting");
  Run(3.5);
  Shot("failure_moving_on");
  Run(2.0);

  Config().FailurePanelPattern.Value = 0;
  Run(1.1);
  LoseNow();
  Run(1.2);
  Shot("failure_plain");
  Tap("OnClickRetryScene");

  // Level 2 fills the first rank: the bar mid-fill, then the rank-up.
  Loop()._rankManager->_ranks = {{2, "Rookie Prankster"}, {5, "Sneaky Joker"}};
  Run(1.1);
  Losing().Win();
  Run(3.9);
  Shot("rank_view");
  Run(0.6);
  Shot("rank_up");
}

}  // namespace
}  // namespace mischief::testing
