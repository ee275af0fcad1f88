#include <gtest/gtest.h>

#include "tests/game/minigames/cuttheboard/CutTheBoardFixture.h"

namespace mischief::cuttheboard::testing {
namespace {

// Every shipped level: its stored swipes win, also two frames early and two late; doing
// nothing does not.
class CutTheBoardLevels : public CutTheBoardFixture,
                          public ::testing::WithParamInterface<std::string> {};

TEST_P(CutTheBoardLevels, StoredSwipesWinAndNothingDoesNot) {
  for (int shift : {0, -2, 2}) {
    StartLevel(GetParam());
    const Outcome o = Play(shift);
    EXPECT_EQ(o.state, GameState::Win)
        << GetParam() << " shifted " << shift << ": " << GameStateName(o.state) << " after "
        << o.frames << " frames, " << o.cuts << " cuts";
  }
  StartLevel(GetParam());
  const Outcome idle = Play(0, false);
  EXPECT_NE(idle.state, GameState::Win) << GetParam() << " won with no swipe";
}

std::vector<std::string> ShippedLevels() {
  return {"level01", "level02", "level03", "level04", "level05", "level06", "level07", "level08"};
}

INSTANTIATE_TEST_SUITE_P(Shipped, CutTheBoardLevels, ::testing::ValuesIn(ShippedLevels()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mischief::cuttheboard::testing
