#include "tests/game/minigames/support/SimulationHarness.h"

#include "game/minigames/buttslap/ButtSlapStageManager.h"

namespace mischief {
void RegisterButtSlap();
}

namespace mischief::testing {
namespace {

using buttslap::ButtSlapStageManager;

StageData SlapEntry() {
  StageData e;
  e._type = StageType::ButtSlap;
  e.SetDataSet(buttslap::ButtSlapDataSet{});
  return e;
}

// One tap in the play field wins the slap; the middle of the reference screen, below the gauge.
Moves OneTap(int at) {
  return {Move::Tap(at, eng::Vec2(540.0f, 1150.0f), Space::Reference)};
}

// The slap plays out in animation with no body moving: no settling cuts it short.
SimulationOptions NoSettling() {
  SimulationOptions o;
  o.settleFrames = 1 << 20;
  return o;
}

SimulationResult Slap(const Moves& moves, SimulationOptions o = NoSettling()) {
  return Simulate<ButtSlapStageManager>(&RegisterButtSlap, SlapEntry(), moves, o);
}

TEST(SimulationHarness, AMoveAtAFrameIndexWinsAndTheSameMoveShiftedWinsAsMuchLaterOrEarlier) {
  const SimulationResult won = Slap(OneTap(20));
  ASSERT_EQ(won.outcome, Outcome::Won) << OutcomeName(won.outcome);
  EXPECT_GT(won.frame, 20);
  for (int k : {-2, 2}) {
    const SimulationResult r = Slap(Shifted(OneTap(20), k));
    EXPECT_EQ(r.outcome, Outcome::Won) << "shifted by " << k;
    EXPECT_EQ(r.frame, won.frame + k) << "shifted by " << k;
  }
}

TEST(SimulationHarness, NoMovesSettleWithoutAResultOnceEveryBodyHasSleptLongEnough) {
  SimulationOptions o;
  o.settleAfter = 30;
  o.settleFrames = 60;
  const SimulationResult r = Slap({}, o);
  EXPECT_EQ(r.outcome, Outcome::Unsettled);
  EXPECT_TRUE(r.settled);
  // Nothing moves in the slap's street: settled once both waits are over.
  EXPECT_EQ(r.frame, 59);
  // A cap before the settling stops the run unsettled, at the cap.
  o.frameCap = 40;
  const SimulationResult capped = Slap({}, o);
  EXPECT_FALSE(capped.settled);
  EXPECT_EQ(capped.frame, 39);
}

TEST(SimulationHarness, ShiftingNeverMovesAMoveBeforeTheFirstFrameAndEveryMoveEndsInARelease) {
  const Moves moves = {
      Move::Tap(1, eng::Vec2(10.0f, 20.0f)),
      Move::Swipe(30, eng::Vec2(0.0f), eng::Vec2(90.0f, 0.0f), Space::Reference, 3)};
  const Moves early = Shifted(moves, -5);
  EXPECT_EQ(early[0].frame, 0);
  EXPECT_EQ(early[1].frame, 25);
  EXPECT_EQ(moves[0].EndFrame(), 2);   // a tap: pressed, released the next frame
  EXPECT_EQ(moves[1].EndFrame(), 34);  // the press, three moves, the release
  EXPECT_EQ(moves[1].points.back(), eng::Vec3(90.0f, 0.0f, 0.0f));
}

// A watcher sees every frame; a tap in reference units lands where the window's scale puts it
// (540 x 960 is half the reference), so the same tap in window pixels wins on the same frame.
TEST(SimulationHarness, AWatchedRunSeesEveryFrameAndReferencePointsScaleToTheWindow) {
  SimulationResult r;
  int frames = 0;
  {
    Simulation<ButtSlapStageManager> sim(&RegisterButtSlap, SlapEntry(), NoSettling());
    r = sim.Run(OneTap(20), [&](int f) { EXPECT_EQ(f, frames++); });
  }  // one world at a time
  ASSERT_EQ(r.outcome, Outcome::Won);
  EXPECT_EQ(frames, r.frame + 1);
  const SimulationResult pixels = Slap({Move::Tap(20, eng::Vec2(270.0f, 575.0f), Space::Screen)});
  EXPECT_EQ(pixels.outcome, Outcome::Won);
  EXPECT_EQ(pixels.frame, r.frame);
}

}  // namespace
}  // namespace mischief::testing
