#include <gtest/gtest.h>

#include <string>

#include "LineWayFixture.h"
#include "game/automation/AutoplayStrategy.h"
#include "tests/game/support/OffscreenRender.h"

namespace mischief::lineway::testing {
namespace {

// Renders every shipped level offscreen on a 9:16 and a 9:19.5 screen at its key moments, as
// the bot plays it, and writes PNGs to look at (not compared with goldens): the opening with
// the finger hints, the kids on their way, the dance.
class LineWayRender : public mischief::testing::OffscreenRender<LineWayFixture>,
                      public ::testing::WithParamInterface<int> {
 protected:
  LineWayRender() { height = GetParam(); }
  void Save(const std::string& file) { SaveTo(std::string(MISCHIEF_LINEWAY_OUT_DIR) + "/" + file); }
};

TEST_P(LineWayRender, EveryLevelAtItsKeyMoments) {
  const std::vector<std::string> names = Shipped();
  StartLevels(names);
  auto bot = AutoplayRegistry::Create("LineWay");
  for (size_t n = 0; n < names.size(); ++n) {
    ASSERT_TRUE(RunUntil([&] { return Game().IsPlaying(); }, 10.0));
    const LineWayGameManager* game = &Game();
    const std::string tag = "lineway_" + names[n] + "_" + std::to_string(height) + "_";
    RunFor(0.3);
    Save(tag + "1_start.png");
    bool walked = false;
    const double began = world.clock.Time();
    while (Game().gameState() == GameState::Playing && world.clock.Time() < began + 60) {
      bot->Step(world, finger);
      Frame();
      if (!walked && game->_trails.back()->OnLeftMousePointer.Value().size() > 0 && Walking()) {
        RunFor(0.8);
        Save(tag + "2_walk.png");
        walked = true;
      }
    }
    RunFor(0.6);
    Save(tag + "3_dance.png");
    ASSERT_TRUE(RunUntil([&] { return LineWayGameManager::GetInstance() != game; }, 15.0));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LineWayRender, ::testing::Values(960, 1170));

}  // namespace
}  // namespace mischief::lineway::testing
