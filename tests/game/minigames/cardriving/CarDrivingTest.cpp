#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Screen.h"
#include "game/core/LevelLayouts.h"
#include "game/minigames/cardriving/CarDrivingGameManager.h"
#include "game/minigames/cardriving/Pedestrian.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief {
void RegisterCarDriving();
}

namespace mischief::cardriving {
namespace {

constexpr double FRAME = 1.0 / 60.0;

TEST(CarDrivingLayout, RoadsTheCarCannotDriveAreRefused) {
  struct Case {
    const char* json;
    const char* field;
  };
  for (const Case& c : std::vector<Case>{
           {R"({"traffic": [{"side": "up", "x": 0, "z": 10}]})", "traffic[0].side"},
           {R"({"traffic": [{"side": "left", "x": 9, "z": 10}]})", "traffic[0].x"},
           {R"({"traffic": [], "pedestrians": [{"x": 0, "z": 200}]})", "pedestrians[0].z"},
           {R"({"pedestrians": []})", "traffic"}}) {
    SCOPED_TRACE(c.json);
    try {
      ParseLayout<CarDrivingLayout>(c.json, "road.json");
      ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.field, c.field) << e.what();
    }
  }
}

class CarDrivingTest : public mischief::testing::MiniGameFixture {
 protected:
  CarDrivingTest() : MiniGameFixture(&RegisterCarDriving, "driving") {}
  // A road of its own: `pedestrianZ` > 0 puts one person in the car's lane.
  void StartDrive(float pedestrianZ = -1.0f) {
    CarDrivingLayout road;
    if (pedestrianZ > 0) road.pedestrians.push_back({0.0f, pedestrianZ, false});
    LevelLayouts::Register(StageType::CarDriving, "test", road);
    StageCatalogue catalogue;
    StageData entry;
    entry._type = StageType::CarDriving;
    entry.level = AssetRef{"cardriving/test"};
    catalogue.stages.push_back(entry);
    Start(catalogue);
    ASSERT_TRUE(RunUntil([&] { return Game().Listening(); }, 3.0));
    finger.Down(Middle());
    Frame();
    Frame();
    ASSERT_EQ(Game().gameState(), GameState::Playing);
  }
  CarDrivingGameManager& Game() { return *CarDrivingGameManager::GetInstance(); }
  CarDrivingPlayer& Car() { return *Game().runner; }
  eng::Vec2 Middle() const { return {270.0f, 600.0f}; }
};

// From a standstill the car reaches top speed in 1 s; 140 units undisturbed take about 14.5 s;
// the clear report follows 1 s after the win.
TEST_F(CarDrivingTest, TheDriveReachesTopSpeedInASecondAndTheFinishInFourteenAndAHalf) {
  StartDrive();
  const double started = world.clock.Time();
  RunFor(1.0);
  EXPECT_NEAR(Car().CurSpeed(), 10.0f, 0.2f);
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 20.0));
  EXPECT_NEAR(world.clock.Time() - started, 14.5, 0.1);
  const double won = world.clock.Time();
  ASSERT_TRUE(RunUntil([this] { return TimeOf("clear_shown") > 0; }, 2.0));
  EXPECT_NEAR(TimeOf("clear_shown") - won, 1.0, 3 * FRAME);
}

// A drag counts in reference units: 54 window pixels of a 540-wide screen are 108 units, adding
// 108 / 60 / 30 to the steering in one frame; the steering stays within 0.15 and returns to
// straight at 0.2 a second once the finger is lifted; the car stays within 8 of the middle.
TEST_F(CarDrivingTest, SteeringFollowsTheDragInReferenceUnits) {
  ASSERT_EQ(eng::Screen::Width(), 540);
  StartDrive();
  finger.Move(Middle() + eng::Vec2(54.0f, 0.0f));
  Frame();
  EXPECT_NEAR(Car().xMove, 108.0f / 60.0f / 30.0f, 2e-3f);
  finger.Move(Middle() + eng::Vec2(200.0f, 0.0f));
  Frame();
  EXPECT_FLOAT_EQ(Car().xMove, 0.15f);
  RunFor(2.0);
  EXPECT_FLOAT_EQ(Car().transform().position().x, 8.0f);
  finger.Up(Middle() + eng::Vec2(200.0f, 0.0f));
  Frame();
  const float before = Car().xMove;
  RunFor(0.25);
  EXPECT_NEAR(before - Car().xMove, 0.2f * 0.25f, 0.01f);
}

TEST_F(CarDrivingTest, TouchingAPedestrianStopsTheCarAndKnocksThemOver) {
  StartDrive(20.0f);
  Pedestrian& person = *Car().pedestrians.front();
  ASSERT_TRUE(RunUntil([&] { return person.fallen; }, 6.0));
  EXPECT_FLOAT_EQ(Car().CurSpeed(), 0.0f);
  EXPECT_EQ(Car().contacts, 1);
  EXPECT_GT(Car().cameraShake->trauma, 0.95f);  // raised to 1, already easing off
  RunFor(1.0);
  EXPECT_EQ(Car().contacts, 1);  // a touch counts when it begins
  EXPECT_EQ(Count("fail_shown"), 0);
}

}  // namespace
}  // namespace mischief::cardriving
