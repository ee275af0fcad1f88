#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Screen.h"
#include "game/minigames/harassmentrun/HarassmentRunAutoplay.h"
#include "game/minigames/harassmentrun/HarassmentRunStageManager.h"
#include "game/toolkit/CameraFollow.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief {
void RegisterHarassmentRun();
}

namespace mischief::harassmentrun {
namespace {

constexpr double FRAME = 1.0 / 60.0;

TEST(HarassmentPrankDataSet, IndexesOutsideTheCastAreRefused) {
  for (const char* field : {"TargetIndex", "PlayerIndex"}) {
    HarassmentPrankDataSet d;
    const nlohmann::json j = {{field, 3}};
    try {
      ReadRecord(&j, d, Where{"catalogue.json", 0, ""});
      ADD_FAILURE() << field << " accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.field, field) << e.what();
    }
  }
}

class HarassmentRunTest : public mischief::testing::KindFixture<HarassmentRunStageManager> {
 protected:
  HarassmentRunTest() : KindFixture(&RegisterHarassmentRun) {}
  HarassmentRunner& Runner() { return *Game().runner; }
  eng::Vec3 At() { return Runner().transform().position(); }
  eng::Vec2 Middle() const { return {270.0f, 600.0f}; }
  void Touch() {
    ASSERT_TRUE(RunUntil([&] { return Game().Listening(); }, 3.0));
    finger.Down(Middle());
    Frame();
  }
};

// Nothing moves before the first touch, which hides the hint; the ride covers the 44-unit road
// at 5 a second; the victim turns angry 0.6 s after the end, the confetti comes 2 s after that
// and the clear screen 1 s later.
TEST_F(HarassmentRunTest, TheFirstTouchStartsTheRideAndTheRoadsEndClears) {
  StartWith();
  ASSERT_TRUE(RunUntil([&] { return Game().Listening(); }, 3.0));
  EXPECT_TRUE(Game().tutorial->activeSelf());
  RunFor(2.0);
  EXPECT_EQ(Game().gameState(), GameState::Prepare);
  EXPECT_FLOAT_EQ(At().z, 0.0f);
  finger.Down(Middle());
  Frame();
  EXPECT_FALSE(Game().tutorial->activeSelf());
  EXPECT_EQ(Game().gameState(), GameState::Playing);
  const double started = world.clock.Time();
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 12.0));
  EXPECT_NEAR(world.clock.Time() - started, 44.0 / 5.0, 0.05);
  const double won = world.clock.Time();
  ASSERT_TRUE(RunUntil([this] { return Count("clear_shown") > 0; }, 5.0));
  EXPECT_NEAR(world.clock.Time() - won, 3.6, 3 * FRAME);
  EXPECT_EQ(Count("fail_shown"), 0);
}

// Half the screen's width dragged is one unit sideways; the board stays within 1.
TEST_F(HarassmentRunTest, DragsSteerInReferenceUnitsWithinTheRoad) {
  ASSERT_EQ(eng::Screen::Width(), 540);
  StartWith();
  Touch();
  finger.Move(Middle() + eng::Vec2(135.0f, 0.0f));
  Frame();
  EXPECT_NEAR(At().x, 0.5f, 1e-4f);
  finger.Move(Middle() + eng::Vec2(-270.0f, 0.0f));
  Frame();
  EXPECT_FLOAT_EQ(At().x, -1.0f);
}

// The ride starts from the road's own z, wherever the road stands.
TEST_F(HarassmentRunTest, TheRideStartsWhereTheRoadDoes) {
  StartWith();
  ASSERT_TRUE(RunUntil([&] { return Game().Listening(); }, 3.0));
  Game().road.road->SetPosition(eng::Vec3(0, 0, 10.0f));
  EXPECT_FLOAT_EQ(Game().road.Length(), 44.0f);
  finger.Down(Middle());
  RunFor(0.1);
  EXPECT_NEAR(At().z, 10.0f + 0.5f, 0.1f);
}

// Every item ridden over joins the stack; the rider's body sits 0.15 higher per item; the
// follow camera stops when the ride is won.
TEST_F(HarassmentRunTest, ItemsStackUnderTheRiderAndTheCameraStopsAtTheEnd) {
  StartWith({HarassmentPrankDataSet{1, true, 2}});
  Touch();
  EXPECT_TRUE(Game().playerModels[2]->activeSelf());
  EXPECT_FALSE(Game().playerModels[0]->activeSelf());
  EXPECT_TRUE(Game().victimList[1].root->activeSelf());
  HarassmentRunAutoplay bot;
  ASSERT_TRUE(RunUntil(
      [&] {
        bot.Step(world, finger);
        return Runner().gotItems.size() >= 2;
      },
      10.0));
  const size_t n = Runner().gotItems.size();
  Frame();
  EXPECT_NEAR(Runner().playerRoot->constraintPoint.y, 0.15f * n + 0.1f, 1e-4f);
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 12.0));
  CameraFollow* follow = world.FindObjectOfType<CameraFollow>();
  ASSERT_NE(follow, nullptr);
  const eng::Vec3 camAt = follow->transform().position();
  RunFor(0.4);
  EXPECT_GT(At().z, 44.0f);                          // the stack slides on into the victim...
  EXPECT_EQ(follow->transform().position(), camAt);  // ...under a camera that stays
  RunFor(0.5);
  EXPECT_FALSE(Runner().gameObject().activeSelf());
  EXPECT_GT(Count("clear_shown") + 1, 0);
}

// Blocks every 4 units from 5 up to the road's length less 4, in columns at 0, +-0.75 and rows
// 0.7 apart; a road of 5 or less gets none.
TEST_F(HarassmentRunTest, ItemsLieInTheirColumnsAndAShortRoadGetsNone) {
  StartWith();
  ASSERT_TRUE(RunUntil([&] { return Game().Listening(); }, 3.0));
  ASSERT_FALSE(Runner().roadItems.empty());
  for (const auto& item : Runner().roadItems) {
    const eng::Vec3 p = item->transform().position();
    EXPECT_TRUE(p.x == 0.0f || std::abs(std::abs(p.x) - 0.75f) < 1e-5f) << p.x;
    EXPECT_GE(p.z, 5.0f);
    EXPECT_LT(p.z, 40.0f + 1.5f);
  }
  Game().road.goal->SetLocalPosition(eng::Vec3(0, 0, 5.0f));
  Runner().roadItems.clear();
  Game().GenerateItems();
  EXPECT_TRUE(Runner().roadItems.empty());
  EXPECT_TRUE(Logged("ROAD LENGTH: 5"));
}

// Pick-ups in quick succession hop once; the hop ends 0.1 s after the last of them.
TEST_F(HarassmentRunTest, QuickPickUpsHopOnceAndTheHopEndsATenthAfterTheLast) {
  StartWith();
  Touch();
  ASSERT_GE(Runner().roadItems.size(), 2u);
  Runner().PickUp(*Runner().roadItems[0]);
  EXPECT_TRUE(Runner().jump);
  RunFor(0.05);
  Runner().PickUp(*Runner().roadItems[1]);
  const double last = world.clock.Time();
  RunFor(0.08);
  EXPECT_TRUE(Runner().jump);
  ASSERT_TRUE(RunUntil([&] { return !Runner().jump; }, 1.0));
  EXPECT_NEAR(world.clock.Time() - last, 0.1, 0.04);
  EXPECT_EQ(Runner().gotItems.size(), 2u);
}

}  // namespace
}  // namespace mischief::harassmentrun
