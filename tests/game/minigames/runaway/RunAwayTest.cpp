#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Screen.h"
#include "game/core/LevelLayouts.h"
#include "game/core/SaveKeys.h"
#include "game/core/Stores.h"
#include "game/minigames/runaway/RunAwayAutoplay.h"
#include "game/minigames/runaway/RunGameStageManager.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief {
void RegisterRunAway();
}

namespace mischief::runaway {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// A minimal valid course, to be bent by each case.
const char* const GOOD = R"({"length": 30, "tutorial": {"z": 4},
  "obstacles": [{"x": 0, "z": 10, "width": 1}], "goal": {"z": 25},
  "goalMarker": {"x": 0, "z": 28}})";

TEST(RunCourse, CoursesTheCharacterCannotRunAreRefused) {
  struct Case {
    const char* json;
    const char* field;
  };
  for (const Case& c : std::vector<Case>{
           {R"({"length": 30, "tutorial": {"z": 12}, "obstacles": [{"x": 0, "z": 10}],
                "goal": {"z": 25}, "goalMarker": {"x": 0, "z": 28}})",
            "obstacles[0].z"},
           {R"({"length": 30, "tutorial": {"z": 4}, "obstacles": [{"x": 0, "z": 10, "width": 3}],
                "goal": {"z": 25}, "goalMarker": {"x": 0, "z": 28}})",
            "obstacles[0]"},
           {R"({"length": 30, "tutorial": {"z": 4},
                "obstacles": [{"x": -0.8, "z": 10, "width": 1.4}, {"x": 0.9, "z": 10.2, "width": 1.4}],
                "goal": {"z": 25}, "goalMarker": {"x": 0, "z": 28}})",
            "obstacles[0]"},
           {R"({"length": 30, "tutorial": {"z": 4}, "obstacles": [{"x": 0, "z": 26}],
                "goal": {"z": 25}, "goalMarker": {"x": 0, "z": 28}})",
            "obstacles[0].z"},
           {R"({"length": 20, "tutorial": {"z": 4}, "obstacles": [{"x": 0, "z": 10}],
                "goal": {"z": 25}, "goalMarker": {"x": 0, "z": 28}})",
            "goal.z"},
           {R"({"length": 30, "tutorial": {"z": 4}, "obstacles": [],
                "goal": {"z": 25}, "goalMarker": {"x": 0, "z": 28}})",
            "obstacles"},
           {R"({"length": 30, "tutorial": {"z": 4}, "obstacles": [{"x": 0, "z": 10, "look": "cow"}],
                "goal": {"z": 25}, "goalMarker": {"x": 0, "z": 28}})",
            "obstacles[0].look"},
           {R"({"length": 30, "tutorial": {"z": 4}, "obstacles": [{"x": 0, "z": 10}],
                "goal": {"z": 25}, "goalMarker": {"x": 2, "z": 28}})",
            "goalMarker.x"}}) {
    SCOPED_TRACE(c.json);
    try {
      ParseLayout<RunCourse>(c.json, "course.json");
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.field, c.field) << e.what();
    }
  }
  EXPECT_NO_THROW(ParseLayout<RunCourse>(GOOD, "course.json"));
}

class RunAwayTest : public mischief::testing::KindFixture<RunGameStageManager> {
 protected:
  RunAwayTest() : KindFixture(&RegisterRunAway) {}
  // A course of its own: obstacles across the middle at each z, and clear zones.
  void StartCourse(std::vector<float> obstacleZ, std::vector<float> clears = {},
                   float tutorialZ = 2.0f, float width = 0.8f) {
    RunCourse course;
    course.length = 60.0f;
    course.tutorial.z = tutorialZ;
    for (float z : obstacleZ) course.obstacles.push_back({0.0f, z, width, "crate"});
    for (float z : clears) course.clears.push_back({z});
    course.goal.z = 50.0f;
    course.goalMarker = {0.0f, 53.0f};
    LevelLayouts::Register(StageType::RunAway, "test", course);
    StartWith({Entry({}, "test")});
  }
  // The courses under assets/runaway/ (not a test's own).
  static std::vector<std::string> ShippedCourses() {
    std::vector<std::string> out;
    for (const std::string& n : LevelLayouts::Names(StageType::RunAway))
      if (n.rfind("runaway/course", 0) == 0) out.push_back(n);
    return out;
  }
  RunGamePlayer& Player() { return *Game().player; }
  float Z() { return Player().transform().position().z; }
  float X() { return Player().transform().position().x; }
  eng::Vec2 Middle() const { return {270.0f, 600.0f}; }
};

TEST_F(RunAwayTest, EveryShippedCourseHasAFreeLaneAtEveryRow) {
  const std::vector<std::string> names = ShippedCourses();
  EXPECT_GE(names.size(), 6u);
  for (const std::string& n : names) {
    const RunCourse& c = *LevelLayouts::ForStage<RunCourse>(StageType::RunAway, AssetRef{n});
    for (const CourseObstacle& o : c.obstacles) {
      bool wide = false;
      for (const auto& [lo, hi] : c.FreeLanes(o.z)) wide = wide || hi - lo >= 0.2f;
      EXPECT_TRUE(wide) << n << " at z " << o.z;
      EXPECT_GT(o.z, c.tutorial.z) << n;
    }
  }
}

// The opening lasts 2 s; from the usual gap of -1.5 each hit closes 0.5, so the third (gap 0)
// is the catch, and the failure screen follows 1.5 s later.
TEST_F(RunAwayTest, TheThirdObstacleHitLetsTheChaserCatchUp) {
  Stores::Get(StoreId::Save).SetInt(SaveKeys::CLEARED_RUN_GAME_TUTORIAL, 1);
  StartCourse({8.0f, 16.0f, 24.0f});
  RunUntil(1.9);
  EXPECT_FALSE(Game().IsPlaying());
  StartPlaying();
  EXPECT_NEAR(StateAt("Playing") - created, 2.0, 2 * FRAME);
  EXPECT_FLOAT_EQ(Player().targetDistance.z, -1.5f);
  ASSERT_TRUE(RunUntil([&] { return Player().hits == 1; }, 5.0));
  EXPECT_FLOAT_EQ(Player().targetDistance.z, -1.0f);
  EXPECT_FLOAT_EQ(Player().speed, 0.5f);  // stumbling at a tenth of 5
  RunFor(0.5 + 2 * FRAME);
  EXPECT_FLOAT_EQ(Player().speed, 5.0f);
  ASSERT_TRUE(RunUntil([&] { return Player().hits == 2; }, 5.0));
  EXPECT_FLOAT_EQ(Player().targetDistance.z, -0.5f);
  EXPECT_EQ(Game().gameState(), GameState::Playing);
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::GameOver; }, 5.0));
  EXPECT_EQ(Player().hits, 3);
  EXPECT_FLOAT_EQ(Player().targetDistance.z, 0.0f);
  const double caught = world.clock.Time();
  ASSERT_TRUE(RunUntil([this] { return Count("fail_shown") > 0; }, 3.0));
  EXPECT_NEAR(world.clock.Time() - caught, 1.5, 3 * FRAME);
  EXPECT_EQ(Count("clear_shown"), 0);
}

// Two obstacles met together (within the 0.5 s stumble) close the gap once; both fly off.
// After a clear zone (gap -3.5, speed x1.2) three hits no longer catch.
TEST_F(RunAwayTest, HitsDuringAStumbleAndClearZones) {
  Stores::Get(StoreId::Save).SetInt(SaveKeys::CLEARED_RUN_GAME_TUTORIAL, 1);
  StartCourse({8.0f, 8.2f, 20.0f, 28.0f, 36.0f}, {14.0f});
  StartPlaying();
  ASSERT_TRUE(RunUntil([&] { return Z() > 9.0f; }, 5.0));
  EXPECT_EQ(Player().hits, 1);
  EXPECT_TRUE(Player().obstacles[0]->bCol);
  EXPECT_TRUE(Player().obstacles[1]->bCol);
  EXPECT_FLOAT_EQ(Player().targetDistance.z, -1.0f);
  ASSERT_TRUE(RunUntil([&] { return Z() > 14.5f; }, 5.0));
  EXPECT_FLOAT_EQ(Player().targetDistance.z, -3.5f);
  EXPECT_FLOAT_EQ(Player().speed, 6.0f);
  ASSERT_TRUE(RunUntil([&] { return Game().HasResult(); }, 20.0));
  EXPECT_EQ(Player().hits, 4);
  EXPECT_EQ(Game().gameState(), GameState::Win);
  EXPECT_FLOAT_EQ(Player().targetDistance.z, -2.0f);
}

// A swipe moves the character by (dx / (0.15 x width)) units, within +-1.5. The lesson pauses
// the run at its zone; a drag of exactly 10 pixels does not end it, 11 do, and it is stored.
TEST_F(RunAwayTest, SwipesSteerAndTheLessonEndsBeyondTenPixels) {
  ASSERT_EQ(eng::Screen::Width(), 540);
  StartCourse({20.0f}, {}, 3.0f);
  StartPlaying();
  ASSERT_TRUE(RunUntil([&] { return Game().mode == RunState::tutorial; }, 2.0));
  EXPECT_NEAR(Z(), 3.0f, 0.1f);
  EXPECT_TRUE(Game().tutorialCanvas->activeSelf());
  const float z = Z();
  finger.Down(Middle());
  Frame();
  finger.Move(Middle() + eng::Vec2(10.0f, 0.0f));
  Frame();
  EXPECT_NEAR(X(), 10.0f / 81.0f, 1e-4f);  // moved sideways...
  RunFor(0.5);
  EXPECT_EQ(Game().mode, RunState::tutorial);  // ...but still paused
  EXPECT_FLOAT_EQ(Z(), z);
  EXPECT_EQ(SaveStore().GetInt(SaveKeys::CLEARED_RUN_GAME_TUTORIAL, 0), 0);
  finger.Move(Middle() + eng::Vec2(11.0f, 0.0f));
  Frame();
  EXPECT_EQ(Game().mode, RunState::game);
  EXPECT_FALSE(Game().tutorialCanvas->activeSelf());
  EXPECT_EQ(SaveStore().GetInt(SaveKeys::CLEARED_RUN_GAME_TUTORIAL, 0), 1);
  Frame();
  EXPECT_GT(Z(), z);
  // 81 pixels (0.15 of 540) are one unit; the character stays within 1.5.
  finger.Move(Middle() + eng::Vec2(92.0f, 0.0f));
  Frame();
  EXPECT_NEAR(X(), 92.0f / 81.0f, 1e-4f);
  finger.Move(Middle() + eng::Vec2(250.0f, 0.0f));
  Frame();
  EXPECT_FLOAT_EQ(X(), 1.5f);
  finger.Move(Middle() + eng::Vec2(-260.0f, 0.0f));
  Frame();
  EXPECT_FLOAT_EQ(X(), -1.5f);
}

// The lesson is given once per install: with it stored, the tutorial zone does nothing.
TEST_F(RunAwayTest, TheLessonIsNotGivenAgainOnceLearnt) {
  Stores::Get(StoreId::Save).SetInt(SaveKeys::CLEARED_RUN_GAME_TUTORIAL, 1);
  StartCourse({20.0f}, {}, 3.0f);
  StartPlaying();
  ASSERT_TRUE(RunUntil([&] { return Z() > 4.0f; }, 2.0));
  EXPECT_EQ(Game().mode, RunState::game);
  EXPECT_FALSE(Game().tutorialCanvas->activeSelf());
}

// One outcome a frame: a goal crossed before the catching hit wins, a catch first loses.
TEST_F(RunAwayTest, TheGoalWinsOnlyWhenItCameBeforeTheCatch) {
  for (bool goalFirst : {true, false}) {
    SCOPED_TRACE(goalFirst);
    Stores::Get(StoreId::Save).SetInt(SaveKeys::CLEARED_RUN_GAME_TUTORIAL, 1);
    StartCourse({20.0f});
    StartPlaying();
    Player().bGoal = true;
    Player().goalFirst = goalFirst;
    Player().targetDistance.z = 0.0f;
    Frame();
    EXPECT_EQ(Game().gameState(), goalFirst ? GameState::Win : GameState::GameOver);
    RunFor(3.5);
    EXPECT_EQ(Count("clear_shown") + Count("fail_shown"), goalFirst ? 1 : 2);
  }
}

// The goal: the chaser falls behind, the character runs to the marker; confetti 2 s later and
// the clear screen 1 s after that.
TEST_F(RunAwayTest, TheGoalClearsThreeSecondsLater) {
  Stores::Get(StoreId::Save).SetInt(SaveKeys::CLEARED_RUN_GAME_TUTORIAL, 1);
  StartCourse({20.0f}, {}, 2.0f, 0.3f);
  StartPlaying();
  finger.Down(Middle());
  Frame();
  finger.Move(Middle() + eng::Vec2(100.0f, 0.0f));
  Frame();
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 12.0));
  EXPECT_EQ(Player().hits, 0);
  EXPECT_NEAR(Z(), 50.0f, 0.2f);
  const double won = world.clock.Time();
  RunFor(1.1);
  EXPECT_NEAR(Z(), 53.0f, 1e-3f);
  ASSERT_TRUE(RunUntil([this] { return Count("clear_shown") > 0; }, 4.0));
  EXPECT_NEAR(world.clock.Time() - won, 3.0, 3 * FRAME);
}

// Every shipped course is won by the bot, which plays through the finger alone, with the
// entry's chaser.
TEST_F(RunAwayTest, TheBotWinsEveryShippedCourse) {
  const std::vector<std::string> names = ShippedCourses();
  ASSERT_GE(names.size(), 6u);
  std::vector<StageData> entries;
  for (size_t i = 0; i < names.size(); ++i) {
    StageData e = Entry(RunGameDataSet{static_cast<int>(i % 3)});
    e.level = AssetRef{names[i]};
    entries.push_back(e);
  }
  // Played in catalogue order.
  StartWith(entries, [&](RemoteConfigDataStore& config) {
    config.StageIndexList.Value = {0, 1, 2, 3, 4, 5};
  });
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const int cleared = Count("clear_shown");
    EXPECT_EQ(Game().course,
              LevelLayouts::ForStage<RunCourse>(StageType::RunAway, AssetRef{names[i]}));
    EXPECT_EQ(Game().enemy, Game().enemies[i % 3]);
    EXPECT_TRUE(Game().enemy->gameObject().activeSelf());
    RunAwayAutoplay bot;
    ASSERT_TRUE(RunUntil(
        [&] {
          bot.Step(world, finger);
          return Count("clear_shown") > cleared || Count("fail_shown") > 0;
        },
        40.0));
    EXPECT_EQ(Count("fail_shown"), 0);
    EXPECT_EQ(Player().hits, 0);
    if (i + 1 < names.size()) {
      const int started = Count("level_start");
      ASSERT_TRUE(RunUntil([&] { return Count("level_start") > started; }, 20.0));
    }
  }
}

}  // namespace
}  // namespace mischief::runaway
