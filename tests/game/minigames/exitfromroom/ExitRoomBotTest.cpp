#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExitRoomFixture.h"
#include "game/minigames/exitfromroom/ExitFromRoomAutoplay.h"

namespace mischief::exitfromroom::testing {
namespace {

struct BotCase {
  int room;
  double wait;  // before the bot starts: the hunters' patrols are then elsewhere
};

class ShippedRoomBot : public ExitRoomFixture, public ::testing::WithParamInterface<BotCase> {};

// The registered bot escapes each shipped room through pointer input alone, whenever it
// starts.
TEST_P(ShippedRoomBot, EscapesTheRoom) {
  const std::string room = "room0" + std::to_string(GetParam().room);
  StartLevels({room});
  world.RunFor(GetParam().wait);
  auto bot = AutoplayRegistry::Create("ExitFromRoom");
  ASSERT_TRUE(bot);
  InjectedFinger finger(world);
  for (int i = 0; i < 60 * 90 && !Game().Finished(); ++i) {
    bot->Step(world, finger);
    world.Frame();
    finger.AfterFrame();
  }
  EXPECT_TRUE(Game().Cleared()) << room << ": " << (Game().Finished() ? "lost" : "timed out");
  for (const auto& e : events)
    if (e["ev"] == "exit_room_caught") ADD_FAILURE() << room << " caught: " << e.dump();
  world.RunFor(1.0);
  EXPECT_EQ(Count("clear_shown"), 1) << room;
}

std::vector<BotCase> AllRooms() {
  std::vector<BotCase> out;
  for (int r = 1; r <= 6; ++r)
    for (double w : {0.0, 1.7}) out.push_back({r, w});
  return out;
}
INSTANTIATE_TEST_SUITE_P(Rooms, ShippedRoomBot, ::testing::ValuesIn(AllRooms()));

TEST_F(ExitRoomFixture, WalkingIntoAHuntersSightThroughThePointerLosesTheLevel) {
  AddRoom("guarded", R"({"size": [2.2, 3.8], "line": {"at": [0, -1.4], "animals": ["Dog", "Cat"]},
      "exit": [0, 1.95, 0.6, 0.3], "hunters": [{"at": [0, 0.4], "yaw": 180}]})");
  StartLevels({"guarded"});
  InjectedFinger finger(world);
  finger.Down({270, 500});
  world.Frame();
  finger.Move({270, 400});  // straight up
  for (int i = 0; i < 60 * 5 && !Game().Finished(); ++i) world.Frame();
  EXPECT_TRUE(Game().Finished());
  EXPECT_FALSE(Game().Cleared());
  world.RunFor(1.0);
  EXPECT_EQ(Count("fail_shown"), 1);
  EXPECT_EQ(Count("clear_shown"), 0);
}

}  // namespace
}  // namespace mischief::exitfromroom::testing
