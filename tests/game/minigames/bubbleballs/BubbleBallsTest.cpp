#include <gtest/gtest.h>

#include <set>

#include "engine/physics/Collision.h"
#include "game/automation/ReferenceSpace.h"
#include "game/core/UiKit.h"
#include "tests/game/minigames/bubbleballs/BubbleBallsFixture.h"

namespace mischief::bubbleballs::testing {
namespace {

constexpr double FRAME = 1.0 / 60.0;

class BubbleBallsTest : public BubbleBallsFixture {};

TEST_F(BubbleBallsTest, TheCameraStartsAtTheSpawnerAndTheCounterShowsTheNeededCount) {
  StartLevel();
  EXPECT_NEAR(Cam().transform().position().y, 8.0f, 1e-4f);
  EXPECT_EQ(Game()._clearJudger->CounterValue(), "2");
  EXPECT_TRUE(Game().rewardButton->gameObject().activeSelf());
  // Grey while inactive, frozen in the air.
  const auto balls = Game().Balls();
  ASSERT_EQ(balls.size(), 4u);
  EXPECT_FALSE(balls[3]->IsActivated());
  EXPECT_TRUE(balls[3]->_rb->isKinematic());
  EXPECT_NE(balls[3]->_renderer->sharedMaterial(), balls[3]->_activeMaterial);
}

// The loop's full-screen drag area is under every touch; it used to count as UI, so nothing
// ever popped.
TEST_F(BubbleBallsTest, AFingerHeldStillOverABubblePopsItAtTheNextStepAndTheRewardButtonGoes) {
  StartLevel();
  Bubble& b = *Bubbles()[0];
  Hold(b.transform().position(), 3);
  EXPECT_TRUE(b.IsPopped());
  EXPECT_FALSE(Bubbles()[1]->IsPopped());
  EXPECT_FALSE(Game().rewardButton->gameObject().activeSelf());
  EXPECT_FALSE(Logged("hit"));
}

TEST_F(BubbleBallsTest, AButtonUnderTheFingerKeepsItFromPopping) {
  StartLevel();
  // The reward button moved over the first bubble.
  const eng::Vec2 over =
      ReferenceSpace::ToReference(ScreenAt(Bubbles()[0]->transform().position()));
  UiKit::Place(Game().rewardButton->gameObject(), Vec2(0.0f, 1.0f), Vec2(over.x, -over.y),
               Vec2(120, 120));
  world.System<eng::UiSystem>().UpdateLayout();
  const auto at = UiCenter(Game().rewardButton->gameObject());
  ASSERT_TRUE(at);
  Hold(Bubbles()[0]->transform().position(), 3);
  EXPECT_FALSE(Bubbles()[0]->IsPopped());
}

// A fast swipe moves tens of pixels a frame; bubbles between two frames' points still pop.
TEST_F(BubbleBallsTest, AFastSwipePopsEveryBubbleAlongItsPath) {
  StartLevel();
  const Vec3 a = Bubbles()[0]->transform().position() - Vec3(0.6f, 0, 0);
  const Vec3 b = Bubbles()[1]->transform().position() + Vec3(0.6f, 0, 0);
  finger.Down(ScreenAt(a));
  Frame();
  Frame();
  finger.Move(ScreenAt(b));  // both bubbles crossed in one move
  Frame();
  Frame();
  finger.Up(ScreenAt(b));
  Frame();
  EXPECT_TRUE(Bubbles()[0]->IsPopped());
  EXPECT_TRUE(Bubbles()[1]->IsPopped());
}

TEST_F(BubbleBallsTest, FreedBallsWakeTheGreyOneCountDownAndWinOneSecondAfterTheLast) {
  StartLevel();
  for (Bubble* b : Bubbles()) Hold(b->transform().position(), 2);
  const auto balls = Game().Balls();
  ASSERT_TRUE(RunUntil([&] { return balls[3]->IsActivated(); }, 4.0)) << "the grey ball never woke";
  EXPECT_FALSE(balls[3]->_rb->isKinematic());
  ASSERT_TRUE(RunUntil([&] { return Game()._clearJudger->IsCleared(); }, 6.0));
  const double cleared = world.clock.Time();
  EXPECT_EQ(Game()._clearJudger->CounterValue(), ClearJudger::DONE);
  EXPECT_FALSE(Game()._clearJudger->_counterText->gameObject().activeSelf() &&
               !Game()._clearJudger->_counterText->text.empty());
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 2.0));
  EXPECT_NEAR(world.clock.Time() - cleared, 1.0, 2 * FRAME);
  RunFor(0.5);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_EQ(Count("fail_shown"), 0);
}

TEST_F(BubbleBallsTest, AGreyBallWakesOnlyWhenAnActiveBallTouchesIt) {
  StartLevel();
  const auto balls = Game().Balls();
  MainBall& grey = *balls[3];
  // Another grey ball touching it leaves it grey and frozen.
  MainBall& other = *balls[2];
  other.SetActivated(false);
  eng::Collision touch;
  touch.gameObject = &other.gameObject();
  grey.OnCollisionEnter(touch);
  EXPECT_FALSE(grey.IsActivated());
  EXPECT_TRUE(grey._rb->isKinematic());
  other.SetActivated(true);
  grey.OnCollisionEnter(touch);
  EXPECT_TRUE(grey.IsActivated());
  EXPECT_FALSE(grey._rb->isKinematic());
  EXPECT_EQ(grey._renderer->sharedMaterial(), grey._activeMaterial);
}

TEST_F(BubbleBallsTest, TheCounterCountsDownAndABallEnteringTheGoalTwiceCountsOnce) {
  StartLevel();
  ClearJudger& j = *Game()._clearJudger;
  MainBall& ball = *Game().Balls()[0];
  auto& goal = *Game()._goalArea;
  auto* col = ball.gameObject().GetComponent<eng::Collider>();
  goal.OnTriggerEnter(*col);
  goal.OnTriggerEnter(*col);
  EXPECT_EQ(j.Count(), 1);
  EXPECT_EQ(j.CounterValue(), "1");
  EXPECT_TRUE(ball.IsAlreadyCounted());
  // Counted balls may tumble out of the board's plane in the tub.
  EXPECT_EQ(ball._rb->constraints(), eng::RigidbodyConstraints::NONE);
}

TEST_F(BubbleBallsTest, TheJudgerShowsTenDownToOneThenTheTickAndAResetCancelsTheWait) {
  StartLevel();
  ClearJudger& j = *Game()._clearJudger;
  j._needCount = 10;
  j.Reset();
  for (int k = 10; k >= 1; --k) {
    EXPECT_EQ(j.CounterValue(), std::to_string(k));
    j.OnCounted();
  }
  EXPECT_EQ(j.CounterValue(), ClearJudger::DONE);
  EXPECT_TRUE(j.IsCleared());
  RunFor(0.5);
  j.Reset();
  RunFor(1.0);
  EXPECT_NE(Game().gameState(), GameState::Win);
  EXPECT_EQ(j.CounterValue(), "10");
}

TEST_F(BubbleBallsTest, TheCameraFollowsTheLowestBallDownOnlyAndStopsAtItsLimit) {
  StartLevel();
  FollowingCamera& c = *Game()._followingCamera;
  c.TargetPositionY(9.0f);  // above: ignored
  EXPECT_NEAR(c.MaxTargetPosY(), 8.0f, 1e-5f);
  c.TargetPositionY(6.0f);
  EXPECT_NEAR(c.MaxTargetPosY(), 6.0f, 1e-5f);
  const float before = Cam().transform().position().y;
  Frame();
  // A frame closes 1/60 x 1.5 of the way.
  EXPECT_NEAR(before - Cam().transform().position().y, (before - 6.0f) * 1.5f / 60.0f, 1e-3f);
  c.TargetPositionY(-3.0f);
  EXPECT_NEAR(c.MaxTargetPosY(), 5.2f, 1e-5f);  // the board's bottom limit
  RunFor(6.0);
  EXPECT_NEAR(Cam().transform().position().y, 5.2f, 0.02f);
}

// Once every bubble is gone and nothing moves, a board short of its count can no longer be won:
// it reports a loss (it used to wait for ever).
TEST_F(BubbleBallsTest, ABoardThatCanNoLongerBeWonIsLost) {
  StartLevel();
  ClearJudger& j = *Game()._clearJudger;
  j._needCount = 5;  // more than the four balls there are
  j.Reset();
  Frame();
  EXPECT_EQ(Game().gameState(), GameState::GameOver);
  RunFor(1.2);
  EXPECT_EQ(Count("fail_shown"), 1);
}

TEST_F(BubbleBallsTest, ATapOnTheRewardAsksOnceAndAGrantedRewardSwapsInTheRewardBalls) {
  StartLevel();
  world.System<eng::UiSystem>().UpdateLayout();
  TapUi(Game().rewardButton->gameObject());
  EXPECT_EQ(Game().reward->Requests(), 1);  // the press and the release asked twice before
  ASSERT_TRUE(RunUntil([&] { return !Game()._ballSets[0]->activeSelf(); }, 40.0));
  EXPECT_TRUE(Game()._ballSets[1]->activeSelf());
  Frame();  // the reward balls start
  for (MainBall* b : Game().Balls()) EXPECT_TRUE(b->IsActivated());
}

TEST_F(BubbleBallsTest, TheBotClearsEveryShippedBoardThroughPointerInputAlone) {
  const std::vector<std::string> boards = Shipped();
  ASSERT_EQ(boards.size(), 6u);
  StartLevels(boards);
  auto bot = AutoplayRegistry::Create("BubbleBalls");
  ASSERT_NE(bot, nullptr);
  const double start = world.clock.Time();
  std::set<const BubbleBallsLayout*> played;
  while (ClearedLevel::Value < 6 && world.clock.Time() < start + 240) {
    if (auto* g = BubbleBallsGameManager::GetInstance()) played.insert(g->level);
    bot->Step(world, finger);
    Frame();
  }
  EXPECT_EQ(ClearedLevel::Value, 6);
  EXPECT_EQ(played.size(), 6u);
  EXPECT_EQ(Count("clear_shown"), 6);
  EXPECT_EQ(Count("fail_shown"), 0);
}

}  // namespace
}  // namespace mischief::bubbleballs::testing
