#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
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
// Test output names the case, not its bytes.
void PrintTo(const BotCase& c, std::ostream* os) {
  *os << "room0" << c.room << " after " << c.wait << " s";
}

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
  const Animal* head = Player().Head();
  const eng::Vec3 at = head ? head->transform().position() : eng::Vec3(0);
  EXPECT_TRUE(Game().Cleared()) << room << ": " << (Game().Finished() ? "lost" : "timed out")
                                << " with the head at " << at.x << ", " << at.z;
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
INSTANTIATE_TEST_SUITE_P(Rooms, ShippedRoomBot, ::testing::ValuesIn(AllRooms()),
                         [](const ::testing::TestParamInfo<BotCase>& p) {
                           return "room0" + std::to_string(p.param.room) +
                                  (p.param.wait > 0 ? "_Later" : "_AtOnce");
                         });

// How far a person's timing may slip at each hazard of a shipped room. The bot leads the line
// out; every other frame each hunter's sight is asked whether, at a moment of its patrol up to
// SHIFT seconds before or after the real one, it would see the line as it then stands. A hazard
// is a run of frames during which some such moment would see the line; its window is the span of
// shifts around the real moment for which none of those frames is seen: a person making the same
// moves may come that much earlier or later and still pass.
class ShippedRoomSlack : public ExitRoomFixture, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr double SHIFT = 3.0;
  static constexpr double STEP = 0.1;
  static constexpr int FRAMES = 60 * 90;

  struct Hazard {
    double from, to;        // game time of its first and last frame
    double earlier, later;  // how far the moves may shift each way
    double Window() const { return earlier + later; }
  };

  std::vector<Hazard> Measure() {
    auto bot = AutoplayRegistry::Create("ExitFromRoom");
    InjectedFinger finger(world);
    const auto& hunters = Game()._hunters;
    const int reach = static_cast<int>(std::lround(SHIFT * 60));
    std::vector<std::vector<PatrolState>> poses;  // per hunter, per frame from now
    for (const auto& h : hunters) {
      std::vector<PatrolState> p{h->Patrol()};
      for (int i = 1; i < FRAMES + reach + 1; ++i) p.push_back(h->Predict(p.back(), 1.0f / 60.0f));
      poses.push_back(std::move(p));
    }
    const int shifts = static_cast<int>(std::lround(SHIFT / STEP));
    std::vector<std::vector<char>> rows;  // per sampled frame: seen at each shift
    std::vector<double> times;
    for (int i = 0; i < FRAMES && !Game().Finished(); ++i) {
      bot->Step(world, finger);
      world.Frame();
      finger.AfterFrame();
      if (i % 2) continue;
      std::vector<char> row(size_t(2 * shifts + 1), 0);
      for (size_t n = 0; n < hunters.size(); ++n) {
        const Hunter& h = *hunters[n];
        EXPECT_LT(glm::length(poses[n][size_t(i + 1)].position - h.transform().position()), 1e-3f)
            << "the forecast patrol left the real one";
        for (int k = -shifts; k <= shifts; ++k) {
          const int at = std::clamp(i + 1 + static_cast<int>(std::lround(k * STEP * 60)), 0,
                                    static_cast<int>(poses[n].size()) - 1);
          const PatrolState& ps = poses[n][size_t(at)];
          if (!InReach(h, ps)) continue;
          if (h.LookFrom(ps.position, ps.rotation * eng::Vec3(0, 0, 1)))
            row[size_t(k + shifts)] = 1;
        }
      }
      rows.push_back(std::move(row));
      times.push_back(world.clock.Time());
    }
    EXPECT_TRUE(Game().Cleared());
    std::vector<Hazard> out;
    for (size_t a = 0; a < rows.size();) {
      auto threatened = [&](size_t r) {
        return std::find(rows[r].begin(), rows[r].end(), 1) != rows[r].end();
      };
      if (!threatened(a)) {
        ++a;
        continue;
      }
      size_t b = a;
      while (b + 1 < rows.size() && threatened(b + 1)) ++b;
      auto safe = [&](int k) {
        for (size_t r = a; r <= b; ++r)
          if (rows[r][size_t(k + shifts)]) return false;
        return true;
      };
      int up = 0, down = 0;
      while (up < shifts && safe(up + 1)) ++up;
      while (down < shifts && safe(-down - 1)) ++down;
      out.push_back({times[a], times[b], down * STEP, up * STEP});
      a = b + 1;
    }
    return out;
  }

  // Whether any animal of the line is near enough for the sight to be worth asking.
  bool InReach(const Hunter& h, const PatrolState& ps) {
    for (const auto& a : Player().AnimalQueue())
      if (a && glm::length(a->transform().position() - ps.position) < h._sightDistance + 0.2f)
        return true;
    return false;
  }
};

// A person has at least a second to choose the moment of each crossing.
TEST_P(ShippedRoomSlack, EveryHazardLeavesAPersonASecond) {
  const std::string room = "room0" + std::to_string(GetParam());
  StartLevels({room});
  for (const Hazard& h : Measure()) {
    std::printf("%s hazard %.2f..%.2f s: %.1f s earlier, %.1f s later\n", room.c_str(), h.from,
                h.to, h.earlier, h.later);
    EXPECT_GE(h.Window(), 1.0 - 1e-6) << room << " hazard at " << h.from << " s";
  }
}
INSTANTIATE_TEST_SUITE_P(Rooms, ShippedRoomSlack, ::testing::Range(1, 7),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "room0" + std::to_string(p.param);
                         });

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
