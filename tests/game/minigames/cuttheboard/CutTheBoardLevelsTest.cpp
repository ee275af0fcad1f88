/*
 * Replays the swipes stored in each listed level through a simulated stage and expects a win, then
 * runs the same level with no moves and expects anything but a win. The level name is the test
 * parameter. It leads both to the layout file that gives the swipes and to the stage entry that is
 * played, so moves and board come from the same level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/LevelLayouts.h"
#include "game/minigames/cuttheboard/CutTheBoardStageManager.h"
#include "tests/game/minigames/support/SimulationHarness.h"

namespace mischief {
void RegisterCutTheBoard();
}

namespace mischief::cuttheboard {
namespace {

using mischief::testing::Move;
using mischief::testing::Moves;
using mischief::testing::Outcome;
using mischief::testing::OutcomeName;
using mischief::testing::Shifted;
using mischief::testing::Simulate;
using mischief::testing::Space;

constexpr int SWIPE_MOVES = 6;  // as the bot swipes

// The data set keeps its defaults, so entries differ only in their level path.
StageData EntryOf(const std::string& level) {
  StageData entry;
  entry._type = StageType::CutTheBoard;
  entry.SetDataSet(CutTheBoardDataSet{});
  entry.level = AssetRef{"cuttheboard/" + level};
  return entry;
}

// The level's stored swipes as finger moves across world points.
Moves StoredSwipes(const std::string& level) {
  const CutTheBoardLayout layout = LoadLayout<CutTheBoardLayout>(
      MISCHIEF_ASSETS + std::string("/cuttheboard/") + level + ".json");
  Moves moves;
  // Layout points are flat: they get z = 0 and are passed as world points, not pixels.
  for (const CutSwipe& s : layout.swipes)
    moves.push_back(Move::Swipe(s.frame, eng::Vec3(s.from, 0.0f), eng::Vec3(s.to, 0.0f),
                                Space::World, SWIPE_MOVES));
  return moves;
}

// Every shipped level: its stored swipes win, also two frames early and two late; doing
// nothing does not.
class CutTheBoardLevels : public ::testing::TestWithParam<std::string> {};

TEST_P(CutTheBoardLevels, StoredSwipesWinAndNothingDoesNot) {
  const Moves stored = StoredSwipes(GetParam());
  // With no stored swipes the shifted runs would equal the idle run, so the test stops here first.
  ASSERT_FALSE(stored.empty());
  for (int shift : {0, -2, 2}) {
    const auto r = Simulate<CutTheBoardStageManager>(&RegisterCutTheBoard, EntryOf(GetParam()),
                                                     Shifted(stored, shift));
    EXPECT_EQ(r.outcome, Outcome::Won) << GetParam() << " shifted " << shift << ": "
                                       << OutcomeName(r.outcome) << " at frame " << r.frame;
  }
  const auto idle =
      Simulate<CutTheBoardStageManager>(&RegisterCutTheBoard, EntryOf(GetParam()), Moves{});
  EXPECT_NE(idle.outcome, Outcome::Won) << GetParam() << " won with no swipe";
}

// The level name becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, CutTheBoardLevels,
                         ::testing::Values("level01", "level02", "level03", "level04", "level05",
                                           "level06", "level07", "level08"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mischief::cuttheboard
