#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LineWayFixture.h"
#include "engine/input/Input.h"
#include "game/core/ProgressValues.h"
#include "game/minigames/lineway/LineWayAnimations.h"

namespace mischief::lineway::testing {
namespace {

namespace S = LineWayStates;
using LineWayTest = LineWayFixture;

TEST_F(LineWayTest, TheStageStartsPlayingWithEveryKidStillOnItsStartAndAFingerOverEach) {
  StartLevel();
  EXPECT_EQ(Game()._playerInstances.size(), 2u);
  EXPECT_EQ(Game()._trails.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_LT(glm::length(Flat(i) - Vec2(i ? 1.5f : -1.5f, -3.5f)), 1e-4f);
    EXPECT_EQ(Kid(i)._animator->speed, 0.0f);  // the first empty hand-out walks nobody
    EXPECT_FALSE(Kid(i).IsWalking());
  }
  EXPECT_TRUE(Game()._tutorialCanvas->activeSelf());
  EXPECT_EQ(Game()._tutorialCanvas->transform().children().size(), 2u);
}

TEST_F(LineWayTest, PensDrawFromTheHighestDownInStepsOfATenth) {
  StartLevel("test_three_free");
  EXPECT_FLOAT_EQ(Pen(0)._offset, 0.15f);
  EXPECT_FLOAT_EQ(Pen(1)._offset, 0.10f);
  EXPECT_FLOAT_EQ(Pen(2)._offset, 0.05f);

  TrailWriter& pen = Pen(1);
  pen.Reset(Vec3(0, 0.1f, 0));
  pen.UpdatePosition(Vec3(0.09f, 0.1f, 0));  // closer than 0.1: nothing
  EXPECT_TRUE(pen.OnUpdateDragPosition.points.empty());
  EXPECT_EQ(pen.linePositionCnt, 1);
  pen.UpdatePosition(Vec3(0.35f, 0.1f, 0));  // three steps of 0.1167, ending exactly there
  ASSERT_EQ(pen.OnUpdateDragPosition.points.size(), 3u);
  EXPECT_NEAR(pen.OnUpdateDragPosition.points[0].x, 0.35f / 3, 1e-5f);
  EXPECT_EQ(pen.OnUpdateDragPosition.points[2], Vec3(0.35f, 0.1f, 0));
  EXPECT_EQ(pen.transform().position(), Vec3(0.35f, 0.1f, 0));
  EXPECT_EQ(pen.linePositionCnt, 4);
}

TEST_F(LineWayTest, ATapOffEveryStartOrOffTheLawnStartsNothing) {
  StartLevel();
  TapGround({0, 0});          // the lawn's middle
  TapGround({0, -4.6f});      // the lawn's edge, between the starts
  TapGround({-1.5f, -5.3f});  // the hedge below the left start: not drawable
  EXPECT_FALSE(Pen(0)._isActive || Pen(1)._isActive);
  EXPECT_TRUE(Pen(0).OnLeftMousePointer.Value().empty());
  // A press on the right start's edge activates its pen alone.
  In().Inject(0, eng::PointerAction::Down, ScreenOf({1.5f + 0.45f, -3.5f}));
  Frame();
  EXPECT_TRUE(Pen(1)._isActive);
  EXPECT_FALSE(Pen(0)._isActive);
}

// The scripted wrong path: straight up the left lane into the guard.
TEST_F(LineWayTest, AKidWalkedIntoAGuardStopsAndSlumpsAndTheGuardPanicsOnceUntilARedraw) {
  StartLevel();
  Draw({{-1.5f, -3.5f}, {-1.5f, 3.3f}});
  EXPECT_TRUE(Pen(0).HasReachedGoal());
  EXPECT_TRUE(Game().isGoal);
  EXPECT_FALSE(Game()._tutorialCanvas->activeSelf());  // a path reached its goal
  ASSERT_TRUE(RunUntil([&] { return !Walking(); }, 6.0));
  Enemy& guard = *Game()._enemies[0];
  // Caught at the rim: the guard's reach (0.8) plus the kid's body (0.25), within one step.
  const float gap = glm::length(Flat(0) - Vec2(-1.5f, 0));
  EXPECT_LT(gap, 0.8f + 0.25f);
  EXPECT_GT(gap, 0.8f + 0.25f - 0.25f);
  EXPECT_TRUE(Playing(Kid(0), S::MISERABLE));
  EXPECT_TRUE(guard.isAngry);
  EXPECT_TRUE(guard._animator->GetCurrentStateInfo().IsName(S::PANIC));
  EXPECT_TRUE(Game()._tutorialCanvas->activeSelf());  // shown again at the contact
  EXPECT_TRUE(Game().OnPlayerReachedGoal.indices.empty());
  RunFor(2.0);
  EXPECT_EQ(Game().gameState(), GameState::Playing);
  EXPECT_EQ(Count("clear_shown"), 0);

  // Redrawing resets the guard; the solved way round it, then the right lane, win together.
  Draw(Solved(0));
  EXPECT_FALSE(guard.isAngry);
  EXPECT_TRUE(guard._animator->GetCurrentStateInfo().IsName(S::IDLE));
  Draw(Solved(1));
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 8.0));
  EXPECT_FALSE(guard.isAngry);
  EXPECT_EQ(Game().OnPlayerReachedGoal.indices.size(), 2u);
  EXPECT_TRUE(Game().HasAllPlayersReachedGoal.Value());
  EXPECT_LT(glm::length(Flat(0) - Vec2(-1.5f, 3.3f)), 1e-3f);
  Frame();
  EXPECT_TRUE(Playing(Kid(0), S::DANCE));
  EXPECT_TRUE(Playing(Kid(1), S::DANCE));
  RunFor(1.2);
  EXPECT_NEAR(TimeOf("clear_shown") - StateAt("Win"), 1.0, 1.5 / 60);
  EXPECT_EQ(Count("clear_shown"), 1);
  // Once all have arrived a tap restarts nothing.
  TapGround({1.5f, -3.5f});
  EXPECT_FALSE(Pen(1)._isActive);
}

TEST_F(LineWayTest, ARestartSendsEveryoneHomeKeepsTheOtherPathsAndForgetsEarlierArrivals) {
  StartLevel();
  Draw(Solved(1));
  ASSERT_TRUE(RunUntil([&] { return !Walking(); }, 6.0));
  EXPECT_EQ(Game().OnPlayerReachedGoal.indices, std::vector<size_t>{1});
  EXPECT_EQ(Game().gameState(), GameState::Playing);  // the other kid has not arrived
  const auto kept = Pen(1).OnLeftMousePointer.Value();

  // Drawing the left one sends the right one home (0.4 s), its path kept.
  In().Inject(0, eng::PointerAction::Down, ScreenOf({-1.5f, -3.5f}));
  Frame();
  EXPECT_TRUE(Game().OnPlayerReachedGoal.indices.size() == 1);  // forgotten at the release
  RunFor(0.5);
  EXPECT_LT(glm::length(Flat(1) - Vec2(1.5f, -3.5f)), 1e-4f);
  EXPECT_EQ(Pen(1).OnLeftMousePointer.Value(), kept);
  EXPECT_TRUE(Pen(1).HasReachedGoal());
  Lift({-1.5f, -3.5f});
  EXPECT_TRUE(Game().OnPlayerReachedGoal.indices.empty());
  Draw(Solved(0));
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 8.0));
  EXPECT_LT(glm::length(Flat(1) - Vec2(1.5f, 3.3f)), 1e-3f);  // walked its kept path again
}

TEST_F(LineWayTest, APathThatMissesItsGoalIsWalkedToItsEndAndWinsNothing) {
  StartLevel("test_three_free");
  Draw({{0, -3.5f}, {0, -1.0f}, {0.8f, 0.0f}});
  EXPECT_FALSE(Pen(1).HasReachedGoal());
  EXPECT_TRUE(Game()._tutorialCanvas->activeSelf());  // no path has reached a goal
  ASSERT_TRUE(RunUntil([&] { return !Walking(); }, 6.0));
  EXPECT_LT(glm::length(Flat(1) - Vec2(0.8f, 0.0f)), 1e-3f);
  EXPECT_EQ(Kid(1)._animator->speed, 0.0f);  // it stops, rather than sneak on the spot
  EXPECT_TRUE(Game().OnPlayerReachedGoal.indices.empty());
  RunFor(1.5);
  EXPECT_EQ(Count("clear_shown"), 0);
}

// A release within 0.4 s of the press: the walk starts while the kid is still on its way home.
TEST_F(LineWayTest, AQuickReleaseEndsTheWalkHomeAndWalksFromTheStart) {
  StartLevel("test_three_free");
  Draw({{0, -3.5f}, {0, 0.0f}});
  ASSERT_TRUE(RunUntil([&] { return !Walking(); }, 6.0));
  ASSERT_GT(Flat(1).y, -0.2f);  // far from home

  const std::vector<Vec2> way{{0, -3.5f}, {0.6f, -3.0f}};
  Draw(way);  // six frames from press to release
  std::vector<Vec2> seen;
  while (Walking() || seen.empty()) {
    seen.push_back(Flat(1));
    Frame();
    ASSERT_LT(seen.size(), 200u);
  }
  // Every position lies on the new path (from the start): no pull toward the old spot.
  for (const Vec2& p : seen) {
    const Vec2 d = way[1] - way[0];
    const float t = std::clamp(glm::dot(p - way[0], d) / glm::dot(d, d), 0.0f, 1.0f);
    EXPECT_LT(glm::length(p - (way[0] + d * t)), 0.02f) << p.x << "," << p.y;
  }
  EXPECT_LT(glm::length(Flat(1) - way[1]), 1e-3f);
  RunFor(0.6);
  EXPECT_LT(glm::length(Flat(1) - way[1]), 1e-3f);  // and no tween finishes it off later
}

TEST_F(LineWayTest, EachWalkKeepsOneStopOfItsOwnHoweverOftenThePlayerRedraws) {
  StartLevel();
  const size_t before = Game().OnRestartWritingTrail.ObserverCount();
  for (int i = 0; i < 5; ++i) Draw({{1.5f, -3.5f}, {1.5f, -2.8f}});
  EXPECT_EQ(Game().OnRestartWritingTrail.ObserverCount(), before);
  // The manager's forward and this walk's stop.
  EXPECT_EQ(Kid(1).OnCollision.ObserverCount(), 2u);
}

TEST_F(LineWayTest, TheBotClearsEveryShippedLevelThroughPointerInputAlone) {
  StartLevels(Shipped());
  auto bot = AutoplayRegistry::Create("LineWay");
  ASSERT_NE(bot, nullptr);
  const double start = world.clock.Time();
  std::set<const LineWayLayout*> played;
  while (ClearedLevel::Value < 6 && world.clock.Time() < start + 120) {
    if (auto* g = LineWayGameManager::GetInstance()) played.insert(g->level);
    bot->Step(world, finger);
    Frame();
  }
  EXPECT_EQ(ClearedLevel::Value, 6);
  EXPECT_EQ(played.size(), 6u);
  EXPECT_EQ(Count("clear_shown"), 6);
}

}  // namespace
}  // namespace mischief::lineway::testing
