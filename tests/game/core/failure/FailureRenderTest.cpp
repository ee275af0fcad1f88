#include <gtest/gtest.h>

#include <string>

#include "FailureFixture.h"
#include "tests/game/support/OffscreenRender.h"

namespace mischief::testing {
namespace {

// The game scene drawn offscreen at the failure and clear screens; the PNGs are for a look.
class FailureRender : public OffscreenRender<FailureFixture> {
 protected:
  void Shot(const std::string& name) {
    world.Frame();
    SaveTo(std::string(MISCHIEF_FAILURE_OUT_DIR) + "/" + name + ".png");
  }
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
