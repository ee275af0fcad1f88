#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/KindRegistry.h"
#include "tests/game/minigames/bubbleballs/BubbleBallsFixture.h"
#include "tests/game/minigames/support/SimulationHarness.h"

// Every shipped board proven by simulation: rubbing the bubbles away top down, a stroke a row,
// wins, also with every stroke two frames early or late, and brings home the needed count plus
// two; doing nothing does not win.
namespace mischief::bubbleballs::testing {
namespace {

using mischief::testing::Move;
using mischief::testing::Moves;
using mischief::testing::Outcome;
using mischief::testing::OutcomeName;
using mischief::testing::Shifted;
using mischief::testing::Simulation;
using mischief::testing::SimulationOptions;
using mischief::testing::SimulationResult;
using mischief::testing::Space;

constexpr int FIRST_STROKE = 10;   // frames into play
constexpr int STROKE_GAP = 50;     // frames between strokes: what one row frees falls a way
constexpr int AFTER_WIN = 60 * 6;  // frames the tub keeps counting after the win

BubbleBallsLayout Board(const std::string& name) {
  KindRegistry::Clear();
  RegisterBubbleBalls();
  BubbleBallsLayout board = *LevelLayouts::Find<BubbleBallsLayout>(name);
  KindRegistry::Clear();
  return board;
}

std::vector<std::string> ShippedBoards() {
  KindRegistry::Clear();
  RegisterBubbleBalls();
  std::vector<std::string> names = LevelLayouts::Names(StageType::BubbleBalls);
  KindRegistry::Clear();
  return names;
}

// One stroke along each row of bubbles (those within 0.3 m of a height), the highest row first,
// a bubble a frame.
Moves TopDown(const BubbleBallsLayout& board) {
  std::vector<BubblePlace> bubbles = board.bubbles;
  std::stable_sort(bubbles.begin(), bubbles.end(), [](const BubblePlace& a, const BubblePlace& b) {
    return a.position.y > b.position.y;
  });
  Moves moves;
  for (size_t i = 0; i < bubbles.size();) {
    std::vector<eng::Vec3> row;
    const float y = bubbles[i].position.y;
    for (; i < bubbles.size() && y - bubbles[i].position.y < 0.3f; ++i)
      row.emplace_back(bubbles[i].position, 0.0f);
    std::sort(row.begin(), row.end(),
              [](const eng::Vec3& a, const eng::Vec3& b) { return a.x < b.x; });
    const eng::Vec3 side(0.2f, 0.0f, 0.0f);
    row.insert(row.begin(), row.front() - side);
    row.push_back(row.back() + side);
    moves.push_back(
        Move::Path(FIRST_STROKE + static_cast<int>(moves.size()) * STROKE_GAP, row, Space::World));
  }
  return moves;
}

StageData Entry(const std::string& name) {
  StageData e;
  e._type = StageType::BubbleBalls;
  e.SetDataSet(BubbleBallsDataSet{});
  e.level = AssetRef{name};
  return e;
}

SimulationOptions Options(const Moves& moves) {
  SimulationOptions o;
  o.frameCap = FIRST_STROKE + static_cast<int>(moves.size()) * STROKE_GAP + 60 * 20;
  o.settleAfter = 60;
  o.settleFrames = 90;
  return o;
}

class BubbleBallsBoard : public ::testing::TestWithParam<std::string> {};

TEST_P(BubbleBallsBoard, RubbingTheRowsTopDownWinsWithTwoFramesOfSlackAndTwoBallsToSpare) {
  const BubbleBallsLayout board = Board(GetParam());
  const Moves moves = TopDown(board);
  {
    Simulation<BubbleBallsStageManager> sim(&RegisterBubbleBalls, Entry(GetParam()),
                                            Options(moves));
    const SimulationResult r = sim.Run(moves);
    ASSERT_EQ(r.outcome, Outcome::Won) << OutcomeName(r.outcome) << " at frame " << r.frame;
    for (int f = 0; f < AFTER_WIN; ++f) sim.world.Frame();
    EXPECT_GE(sim.Game()._clearJudger->Count(), board.needCount + 2);
  }
  for (int k : {-2, 2}) {
    const SimulationResult r = mischief::testing::Simulate<BubbleBallsStageManager>(
        &RegisterBubbleBalls, Entry(GetParam()), Shifted(moves, k), Options(moves));
    EXPECT_EQ(r.outcome, Outcome::Won)
        << "strokes shifted by " << k << ": " << OutcomeName(r.outcome) << " at frame " << r.frame;
  }
  const SimulationResult idle = mischief::testing::Simulate<BubbleBallsStageManager>(
      &RegisterBubbleBalls, Entry(GetParam()), {}, Options({}));
  EXPECT_NE(idle.outcome, Outcome::Won);
}

INSTANTIATE_TEST_SUITE_P(Shipped, BubbleBallsBoard, ::testing::ValuesIn(ShippedBoards()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                           return i.param.substr(i.param.find('/') + 1);
                         });

}  // namespace
}  // namespace mischief::bubbleballs::testing
