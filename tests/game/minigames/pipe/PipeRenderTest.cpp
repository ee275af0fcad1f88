#include <gtest/gtest.h>

#include <string>

#include "PipeFixture.h"
#include "game/automation/AutoplayStrategy.h"
#include "tests/game/support/OffscreenRender.h"

namespace mischief::pipe::testing {
namespace {

// Renders every shipped level offscreen on a 9:16 and a 9:19.5 screen at its key moments, as
// the bot plays it, and writes PNGs to look at (not compared with goldens): the opening with
// the hint, the water running, the soaked rival.
class PipeRender : public mischief::testing::OffscreenRender<PipeFixture>,
                   public ::testing::WithParamInterface<int> {
 protected:
  PipeRender() { height = GetParam(); }
  void Save(const std::string& file) { SaveTo(std::string(MISCHIEF_PIPE_OUT_DIR) + "/" + file); }
};

TEST_P(PipeRender, EveryLevelAtItsKeyMoments) {
  const std::vector<std::string> names = Shipped();
  StartLevels(names);
  auto bot = AutoplayRegistry::Create("Pipe");
  for (size_t n = 0; n < names.size(); ++n) {
    ASSERT_TRUE(
        RunUntil([&] { return PipeGameManager::GetInstance() && Game().IsPlaying(); }, 15.0));
    const PipeGameManager* game = &Game();
    const std::string tag = "pipe_" + names[n] + "_" + std::to_string(height) + "_";
    RunFor(0.2);
    Save(tag + "1_start.png");
    bool running = false;
    const double began = world.clock.Time();
    while (Game().gameState() != GameState::Win && world.clock.Time() < began + 60) {
      bot->Step(world, finger);
      Frame();
      if (!running && Game().gameState() == GameState::Transition) {
        RunFor(0.35);
        Save(tag + "2_water.png");
        running = true;
      }
    }
    RunFor(2.0);
    Save(tag + "3_soaked.png");
    ASSERT_TRUE(RunUntil([&] { return PipeGameManager::GetInstance() != game; }, 15.0));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PipeRender, ::testing::Values(960, 1170));

}  // namespace
}  // namespace mischief::pipe::testing
