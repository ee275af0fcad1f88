#include <gtest/gtest.h>

#include <set>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/minigames/pullthepin/PullThePinFixture.h"

namespace mischief::pullthepin::testing {
namespace {

constexpr double FRAME = 1.0 / 60.0;

class PullThePinTest : public PullThePinFixture {};

TEST_F(PullThePinTest, TheOpeningPlaysAfterOneSecondAndTheHintSlidesAlongTheFirstPinUntilATouch) {
  StartWith({Entry({}, "test_cup")});
  RunUntil(0.9);
  EXPECT_FALSE(Game().IsPlaying());
  StartPlaying();
  EXPECT_NEAR(StateAt("Playing") - created, 1.0, 2 * FRAME);
  // From the first pin's middle to where it is pulled to: 1.6 m less the 0.25 m kept in.
  EXPECT_NEAR(glm::length(Game().fingerPos2 - Pin(0).originalPos), 1.6f - 0.25f, 1e-4f);
  EXPECT_NEAR(glm::length(Game().fingerPos1 - Pin(0).originalPos), 0.5f * (1.6f - 0.25f), 1e-4f);
  ASSERT_TRUE(Game().finger);
  EXPECT_TRUE(Game()._tutorialCanvas->activeInHierarchy());
  TapPin(1);
  EXPECT_FALSE(Game()._tutorialCanvas->activeSelf());
}

// A swipe moves a pin only toward its other place; a tap toggles it; a move while it slides is
// ignored; an upright pin slides along its own length.
TEST_F(PullThePinTest, SwipesMoveAPinOnlyItsWayTapsToggleItAndItIsLockedWhileItSlides) {
  StartLevel();
  // The upright pin first (the cup's balls fall once pin 0 moves, and the win locks the pins):
  // 1.0 m long, pulled up by 0.75 m (not by its drawn width along x).
  PinView& upright = Pin(1);
  EXPECT_NEAR(upright.PulledPos().y - upright.originalPos.y, 1.0f - 0.25f, 1e-4f);
  EXPECT_NEAR(upright.PulledPos().x, upright.originalPos.x, 1e-4f);
  SwipePin(1, Vec3(0, -0.5f, 0));
  RunFor(0.3);
  EXPECT_TRUE(upright.isAtOriginal);
  SwipePin(1, Vec3(0, 0.5f, 0));
  RunFor(0.3);
  EXPECT_FALSE(upright.isAtOriginal);
  EXPECT_NEAR(upright.transform().position().y, upright.PulledPos().y, 1e-4f);

  PinView& pin = Pin(0);
  const Vec3 in = pin.originalPos;
  SwipePin(0, Vec3(-0.6f, 0, 0));  // away from the pulled side: nothing
  RunFor(0.3);
  EXPECT_TRUE(pin.isAtOriginal);
  EXPECT_EQ(pin.transform().position(), in);

  SwipePin(0, Vec3(0.6f, 0, 0));
  EXPECT_TRUE(pin.IsLocked());
  EXPECT_FALSE(pin.isAtOriginal);
  TapPin(0);  // still sliding: ignored
  RunFor(0.3);
  EXPECT_FALSE(pin.IsLocked());
  EXPECT_NEAR(glm::length(pin.transform().position() - pin.PulledPos()), 0.0f, 1e-4f);
  EXPECT_NEAR(pin.PulledPos().x - in.x, 1.6f - 0.25f, 1e-4f);

  TapPin(0);  // back in
  RunFor(0.3);
  EXPECT_TRUE(pin.isAtOriginal);
  EXPECT_NEAR(glm::length(pin.transform().position() - in), 0.0f, 1e-4f);
}

TEST_F(PullThePinTest,
       BallsLandingOnAPersonAreCountedOnceEachAndTheLastWinsWithTheClearTwoSecondsOn) {
  StartLevel();
  EXPECT_EQ(Game().numberObjectLeft, 2);
  TapPin(0);
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 5.0));
  EXPECT_EQ(Game().numberObjectLeft, 0);
  EXPECT_TRUE(Game().left->IsPanicking());
  const double won = StateAt("Win");
  RunFor(2.2);
  EXPECT_EQ(Count("clear_shown"), 1);
  // Confetti 1 s after the win, the clear 1 s after it.
  EXPECT_NEAR(TimeOf("clear_shown") - won, 2.0, 3 * FRAME);
  EXPECT_TRUE(Logged("WinGame"));
  EXPECT_EQ(Count("fail_shown"), 0);
}

// A ball touching a person twice before it goes (two contacts in one step) used to be counted
// twice, so the level won with a ball still falling.
TEST_F(PullThePinTest, ABallHitTwiceBeforeItGoesCountsOnce) {
  StartLevel();
  PullPinObject& ball = *Game().objectList.at(0);
  ball.GetHit(true);
  ball.GetHit(true);
  EXPECT_EQ(Game().numberObjectLeft, 1);
  Frame();
  EXPECT_FALSE(Game().HasResult());
}

TEST_F(PullThePinTest, TwoHitsWithinASecondKeepThePersonPanickingUntilASecondAfterTheSecond) {
  StartLevel();
  PullPinCharacter& person = *Game().left;
  eng::Collision touch;
  touch.gameObject = &Game().objectList.at(0)->gameObject();
  person.OnCollisionEnter(touch);
  RunFor(0.5);
  touch.gameObject = &Game().objectList.at(1)->gameObject();
  person.OnCollisionEnter(touch);
  RunFor(0.9);
  EXPECT_TRUE(person.IsPanicking());
  RunFor(0.2);
  EXPECT_FALSE(person.IsPanicking());
}

// A ball past both people can never be counted: the board is lost, and the failure panel offers
// the retry (it used to stay open for ever).
TEST_F(PullThePinTest, ABallLostPastBothPeopleLosesTheBoardWithTheFailurePanel) {
  StartLevel();
  eng::GameObject& ball = Game().objectList.at(0)->gameObject();
  ball.GetComponent<eng::Rigidbody>()->SetKinematic(true);
  ball.transform().SetPosition(Vec3(0.0f, -1.2f, 0.0f));  // in the pit
  Frame();
  EXPECT_EQ(Game().gameState(), GameState::GameOver);
  RunFor(1.2);
  EXPECT_EQ(Count("fail_shown"), 1);
  EXPECT_EQ(Count("clear_shown"), 0);
}

TEST_F(PullThePinTest, OnlyTheChosenPeopleOfEachSideAreShown) {
  StartLevel("test_cup", PullThePinDataSet{2, 1});
  ASSERT_EQ(Game().lefts.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Game().lefts[size_t(i)]->gameObject().activeSelf(), i == 2);
    EXPECT_EQ(Game().rights[size_t(i)]->gameObject().activeSelf(), i == 1);
  }
  EXPECT_EQ(Game().left.Get(), Game().lefts[2].Get());
}

TEST_F(PullThePinTest, TheBotClearsEveryShippedBoardThroughPointerInputAlone) {
  const std::vector<std::string> boards = Shipped();
  ASSERT_EQ(boards.size(), 6u);
  StartLevels(boards);
  auto bot = AutoplayRegistry::Create("PullThePin");
  ASSERT_NE(bot, nullptr);
  const double start = world.clock.Time();
  std::set<const PullThePinLayout*> played;
  while (ClearedLevel::Value < 6 && world.clock.Time() < start + 150) {
    if (auto* g = PullThePinGameManager::GetInstance()) played.insert(g->level);
    bot->Step(world, finger);
    Frame();
  }
  EXPECT_EQ(ClearedLevel::Value, 6);
  EXPECT_EQ(played.size(), 6u);
  EXPECT_EQ(Count("clear_shown"), 6);
  EXPECT_EQ(Count("fail_shown"), 0);
}

}  // namespace
}  // namespace mischief::pullthepin::testing
