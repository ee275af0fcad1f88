#include <gtest/gtest.h>

#include <string>

#include "ShuffleFixture.h"
#include "tests/game/support/OffscreenRender.h"

namespace mischief::shuffle::testing {
namespace {

// Renders shuffle levels of the real game scene offscreen at their key moments and writes PNGs
// to look at (not compared with goldens): the menu, the hop, a swap, the tap, and each outcome.
class ShuffleRender : public mischief::testing::OffscreenRender<ShuffleFixture> {
 protected:
  void Save(const std::string& file) { SaveTo(std::string(MISCHIEF_SHUFFLE_OUT_DIR) + "/" + file); }
};

TEST_F(ShuffleRender, KeyMoments) {
  for (int target : {0, 1}) {
    events.clear();
    StartWith({Stage({{0, 1, 0.6f}, {1, 2, 0.6f}}, target)});
    const std::string tag = "shuffle_" + std::to_string(target) + "_";
    ChooseInsect(static_cast<size_t>(target));
    Save(tag + "1_menu.png");
    RunFor(1.5 + 0.25);
    Save(tag + "2_hop.png");
    ASSERT_TRUE(RunUntil([this] { return Box(0).transform().position().x > -0.3f; }, 5.0));
    RunFor(0.3);
    Save(tag + "3_swap.png");
    ASSERT_TRUE(RunUntil([this] { return Game().mode == BugGameManager::State::game; }, 5.0));
    RunFor(0.8);
    Save(tag + "4_tap.png");
    TapBox(target == 0 ? 1 : 0);  // the first one wins, the second one loses
    RunFor(0.6);
    Save(tag + "5_taken.png");
    RunFor(2.0);
    Save(tag + "6_eat.png");
    RunFor(2.0);
    Save(tag + "7_outcome.png");
  }
}

}  // namespace
}  // namespace mischief::shuffle::testing
