#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/core/KindRegistry.h"
#include "tests/game/minigames/pullthepin/PullThePinFixture.h"

// Every shipped board proven by simulation: its stored order of pins wins, also with every tap
// two frames early or late; doing nothing does not win; and a breadth-first search over pin
// taps finds no shorter winning order.
namespace mischief::pullthepin::testing {
namespace {

using mischief::testing::Move;
using mischief::testing::Moves;
using mischief::testing::Outcome;
using mischief::testing::OutcomeName;
using mischief::testing::Shifted;
using mischief::testing::Simulate;
using mischief::testing::SimulationOptions;
using mischief::testing::SimulationResult;
using mischief::testing::Space;

constexpr int FIRST_TAP = 10;  // frames into play, as the bot

std::vector<std::string> ShippedBoards() {
  KindRegistry::Clear();
  RegisterPullThePin();
  std::vector<std::string> names = LevelLayouts::Names(StageType::PullThePin);
  KindRegistry::Clear();
  return names;
}

// Taps on the pins in `order`, SOLUTION_GAP_FRAMES apart, each at its place in the board.
Moves Taps(const PullThePinLayout& board, const std::vector<int>& order) {
  Moves moves;
  for (size_t k = 0; k < order.size(); ++k) {
    const eng::Vec2 at = board.pins[static_cast<size_t>(order[k])].position;
    moves.push_back(Move::Tap(FIRST_TAP + static_cast<int>(k) * SOLUTION_GAP_FRAMES,
                              eng::Vec3(at, 0.0f), Space::World));
  }
  return moves;
}

StageData Board(const std::string& name) {
  StageData e;
  e._type = StageType::PullThePin;
  e.SetDataSet(PullThePinDataSet{});
  e.level = AssetRef{name};
  return e;
}

SimulationResult Play(const std::string& name, const Moves& moves) {
  SimulationOptions o;
  o.frameCap = FIRST_TAP + static_cast<int>(moves.size() + 4) * SOLUTION_GAP_FRAMES;
  o.settleAfter = SOLUTION_GAP_FRAMES;
  return Simulate<PullThePinStageManager>(&RegisterPullThePin, Board(name), moves, o);
}

class PullThePinBoard : public ::testing::TestWithParam<std::string> {
 protected:
  const PullThePinLayout& Layout() {
    KindRegistry::Clear();
    RegisterPullThePin();
    board_ = *LevelLayouts::Find<PullThePinLayout>(GetParam());
    KindRegistry::Clear();
    return board_;
  }
  PullThePinLayout board_;
};

TEST_P(PullThePinBoard, TheStoredOrderWinsWithTwoFramesOfSlackAndDoingNothingDoesNot) {
  const PullThePinLayout& board = Layout();
  const Moves moves = Taps(board, board.solution);
  for (int k : {0, -2, 2}) {
    const SimulationResult r = Play(GetParam(), Shifted(moves, k));
    EXPECT_EQ(r.outcome, Outcome::Won)
        << "taps shifted by " << k << ": " << OutcomeName(r.outcome) << " at frame " << r.frame;
  }
  EXPECT_NE(Play(GetParam(), {}).outcome, Outcome::Won);
}

// Breadth-first over orders of distinct pins: every shorter order settles unwon or loses, and
// one of the stored length wins.
TEST_P(PullThePinBoard, NoShorterOrderOfPinsWins) {
  const PullThePinLayout& board = Layout();
  const size_t depth = board.solution.size();
  std::deque<std::vector<int>> open{{}};
  bool foundAtDepth = false;
  int runs = 0;
  while (!open.empty() && !foundAtDepth) {
    const std::vector<int> prefix = open.front();
    open.pop_front();
    for (int p = 0; p < static_cast<int>(board.pins.size()) && !foundAtDepth; ++p) {
      if (std::find(prefix.begin(), prefix.end(), p) != prefix.end()) continue;
      std::vector<int> order = prefix;
      order.push_back(p);
      const SimulationResult r = Play(GetParam(), Taps(board, order));
      ++runs;
      if (r.outcome == Outcome::Won) {
        EXPECT_EQ(order.size(), depth)
            << "a shorter order wins: " << ::testing::PrintToString(order);
        foundAtDepth = true;
      } else if (r.outcome != Outcome::Lost && order.size() < depth) {
        open.push_back(order);
      }
    }
  }
  EXPECT_TRUE(foundAtDepth) << "no order of " << depth << " pins wins (" << runs << " runs)";
}

INSTANTIATE_TEST_SUITE_P(Shipped, PullThePinBoard, ::testing::ValuesIn(ShippedBoards()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                           return i.param.substr(i.param.find('/') + 1);
                         });

}  // namespace
}  // namespace mischief::pullthepin::testing
