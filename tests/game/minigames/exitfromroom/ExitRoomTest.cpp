#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ExitRoomFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/minigames/exitfromroom/Cage.h"
#include "game/minigames/exitfromroom/ElectricalSwitch.h"
#include "game/minigames/exitfromroom/LockedDoor.h"
#include "game/minigames/exitfromroom/Pitfall.h"
#include "game/minigames/exitfromroom/Pusher.h"
#include "game/minigames/exitfromroom/SmallObj.h"

namespace mischief::exitfromroom::testing {
namespace {

// A plain room: the line at the bottom facing up, the exit at the top, plus `extra` fields.
std::string Room(const std::string& animals, const std::string& extra = "",
                 const std::string& lineAt = "[0, -1.4]") {
  return R"({"size": [2.2, 3.8], "line": {"at": )" + lineAt + R"(, "animals": [)" + animals +
         R"(]}, "exit": [0, 1.95, 0.6, 0.3])" + (extra.empty() ? "" : ", " + extra) + "}";
}

template <class T>
T* Find(eng::World& w) {
  return w.FindObjectOfType<T>();
}

using ExitRoom = ExitRoomFixture;

TEST_F(ExitRoom, DragSpeedIsClampedAndReleaseStopsTheLine) {
  StartRoom(Room(R"("Dog", "Cat")"));
  // Screen up (window y decreasing) is +z; 250 px moves as fast as 100 px: 0.8 units/s.
  Steer({0, -250});
  world.RunFor(0.5);
  const eng::Vec3 v = Head().rigidbody->velocity();
  EXPECT_NEAR(v.z, 0.8f, 1e-3f);
  EXPECT_NEAR(v.x, 0.0f, 1e-3f);
  Steer({100, 0});
  EXPECT_NEAR(Head().rigidbody->velocity().x, 0.8f, 1e-3f);
  world.RunFor(0.2);
  Release();
  EXPECT_NEAR(glm::length(Head().rigidbody->velocity()), 0.0f, 1e-4f);
  for (auto& a : Player().AnimalQueue()) EXPECT_EQ(a->_animator->speed, 0.0f);
  const eng::Vec3 at = HeadAt();
  world.RunFor(0.5);
  EXPECT_LT(glm::length(HeadAt() - at), 0.01f);
}

TEST_F(ExitRoom, FollowersKeepTheirSpacingOnTheTrail) {
  StartRoom(Room(R"("Dog", "Cat", "Pig")"));
  Steer({0, -100});
  world.RunFor(1.5);
  const auto& q = Player().AnimalQueue();
  for (size_t i = 1; i < q.size(); ++i) {
    const float d = glm::length(q[i - 1]->transform().position() - q[i]->transform().position());
    // The squared gap is the interval: half the animal's size plus 0.005.
    const float want = std::sqrt(q[i]->Size() * 0.5f + 0.005f);
    EXPECT_NEAR(d, want, 0.03f) << i;
    EXPECT_LT(q[i]->transform().position().z, q[i - 1]->transform().position().z);
  }
}

TEST_F(ExitRoom, AFingerAlreadyDownWhenTheStageBeginsSteersNothing) {
  StartRoom(Room(R"("Dog")"));
  Player().TouchMove(eng::Vec3(500, 900, 0));  // no touch start was seen
  EXPECT_NEAR(glm::length(Head().rigidbody->velocity()), 0.0f, 1e-5f);
}

// The sight: a hunter at (0, 0.6) facing -z with range 1. Its rays reach a quarter of its sight
// angle each way (22 degrees of the default 90, 15 of 60); the rest of the drawn sight catches
// nothing.
struct SightCase {
  const char* name;
  int sightAngle;
  float angle, distance;  // of the animal from the hunter's facing direction
  bool wall;              // a wall between
  bool caught;
};
// Test output names the case, not its bytes.
void PrintTo(const SightCase& c, std::ostream* os) {
  *os << c.name;
}

class HunterSight : public ExitRoomFixture, public ::testing::WithParamInterface<SightCase> {};

TEST_P(HunterSight, CatchesWithinItsRaysAndRangeButNotThroughWalls) {
  const SightCase c = GetParam();
  const float rad = glm::radians(c.angle);
  const float x = c.distance * std::sin(rad), z = 0.6f - c.distance * std::cos(rad);
  std::string extra = R"("hunters": [{"at": [0, 0.6], "yaw": 180, "sightAngle": )" +
                      std::to_string(c.sightAngle) + "}]";
  if (c.wall)
    extra += R"(, "walls": [[)" + std::to_string(x * 0.5f) + ", " +
             std::to_string((0.6f + z) * 0.5f) + ", 0.3, 0.1]]";
  StartRoom(Room(R"("Dog")", extra, "[" + std::to_string(x) + ", " + std::to_string(z) + "]"));
  world.RunFor(0.3);
  EXPECT_EQ(Count("exit_room_caught"), c.caught ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HunterSight,
    ::testing::Values(SightCase{"StraightAhead", 90, 0, 0.6f, false, true},
                      SightCase{"WithinTheRays", 90, 17, 0.6f, false, true},
                      SightCase{"InTheDrawnSightBeyondTheRays", 90, 38, 0.7f, false, false},
                      SightCase{"Sixty_WithinTheRays", 60, 10, 0.6f, false, true},
                      SightCase{"Sixty_InTheDrawnSightBeyondTheRays", 60, 26, 0.7f, false, false},
                      SightCase{"Sixty_At35Degrees", 60, 35, 0.6f, false, false},
                      SightCase{"OutsideTheSight", 90, 62, 0.6f, false, false},
                      SightCase{"OutOfRange", 90, 0, 1.3f, false, false},
                      SightCase{"BehindAWall", 90, 0, 0.8f, true, false},
                      SightCase{"BehindTheHunter", 90, 180, 0.5f, false, false}),
    [](const ::testing::TestParamInfo<SightCase>& p) { return std::string(p.param.name); });

TEST(HunterRays, OneRayPerTwoDegreesOfSightAlternatingOutToAQuarterEachWay) {
  const std::vector<int> r = Hunter::RayOffsets(90);
  ASSERT_EQ(r.size(), 46u);
  EXPECT_EQ(std::vector<int>(r.begin(), r.begin() + 6), (std::vector<int>{0, 0, 1, -1, 2, -2}));
  EXPECT_EQ(*std::max_element(r.begin(), r.end()), 22);
  EXPECT_EQ(*std::min_element(r.begin(), r.end()), -22);
  int lo = 0, hi = 0;
  Hunter::CatchBand(60, lo, hi);
  EXPECT_EQ(lo, -14);
  EXPECT_EQ(hi, 15);
  EXPECT_EQ(Hunter::RayOffsets(60).size(), 31u);
  EXPECT_EQ(Hunter::RayOffsets(1), (std::vector<int>{0}));
}

// The drawn sight shows the catching band apart from the rest of the sight angle: the band
// spans the rays, the paler rest lies outside it on both sides out to half the sight angle.
TEST_F(ExitRoom, TheDrawnSightShowsTheCatchingBandApart) {
  StartRoom(Room(R"("Dog")", R"("hunters": [{"at": [0.6, 1.2], "yaw": 180, "sightAngle": 90}])"));
  world.RunFor(0.1);
  const Hunter& h = *Game()._hunters[0];
  auto spread = [](const eng::Mesh& m, float& lo, float& hi) {
    lo = 1e9f;
    hi = -1e9f;
    for (const eng::Vec3& p : m.positions) {
      if (glm::length(p) < 1e-4f) continue;  // a fan's centre
      const float a = glm::degrees(std::atan2(p.x, p.y));
      lo = std::min(lo, a);
      hi = std::max(hi, a);
    }
  };
  ASSERT_TRUE(h._catchFan && h._catchFan->mesh && h._sightFan && h._sightFan->mesh);
  float lo, hi;
  spread(*h._catchFan->mesh, lo, hi);
  EXPECT_NEAR(lo, -22.0f, 0.01f);
  EXPECT_NEAR(hi, 22.0f, 0.01f);
  spread(*h._sightFan->mesh, lo, hi);
  EXPECT_NEAR(lo, -45.0f, 0.01f);
  EXPECT_NEAR(hi, 45.0f, 0.01f);
  for (const eng::Vec3& p : h._sightFan->mesh->positions) {
    if (glm::length(p) > 1e-4f) {
      EXPECT_GE(std::abs(glm::degrees(std::atan2(p.x, p.y))), 22.0f - 0.01f);
    }
  }
  EXPECT_GT(h._catchFan->material().color().a, h._sightFan->material().color().a);
}

TEST_F(ExitRoom, AWalkToStepTurnsWithinAFifthOfASecondThenCoversItsDistance) {
  StartRoom(Room(R"("Dog")", R"("hunters": [
      {"at": [-0.5, 1.2], "yaw": 0, "patrol": [{"type": "WalkTo", "to": [0.5, 1.2], "duration": 2.0},
                                                 {"type": "Top", "duration": 1.0, "delay": 5}]},
      {"at": [0.8, 0.0], "yaw": 180}])"));
  Hunter& walker = *Game()._hunters[0];
  Hunter& still = *Game()._hunters[1];
  const eng::Vec3 stillAt = still.transform().position();
  world.RunFor(0.42);
  EXPECT_NEAR(walker.transform().forward().x, 1.0f, 0.01f);
  world.RunFor(2.0 - 0.42);
  EXPECT_NEAR(walker.transform().position().x, 0.5f, 0.02f);
  world.RunFor(1.0);
  EXPECT_NEAR(walker.transform().position().x, 0.5f, 0.02f);  // then it waits
  EXPECT_EQ(still.transform().position(), stillAt);           // no patrol: stands still
  EXPECT_TRUE(still.IsWatching());
  // The forecast the bot uses agrees with what the patrol then does.
  const PatrolState p = walker.Predict(3.0f);
  world.RunFor(3.0);
  EXPECT_LT(glm::length(p.position - walker.transform().position()), 0.03f);
}

TEST_F(ExitRoom, ACatchLosesTheStageOnceEvenWithAnimalsLeft) {
  // Two hunters see the head; the line has two animals.
  StartRoom(Room(R"("Dog", "Cat")",
                 R"("hunters": [{"at": [0, -0.8], "yaw": 180}, {"at": [0.4, -1.0], "yaw": -90}])"));
  world.RunFor(0.1);
  EXPECT_EQ(Count("exit_room_caught"), 1);
  EXPECT_TRUE(Game().Finished());
  EXPECT_FALSE(Game().Cleared());
  EXPECT_TRUE(Player().IsLocking);
  EXPECT_EQ(Player().AnimalQueue().size(), 1u);
  // The caught animal is out of play: no hunter catches it again, and steering is dead.
  Steer({0, -100});
  world.RunFor(1.0);
  EXPECT_EQ(Count("exit_room_caught"), 1);
  EXPECT_EQ(Count("fail_shown"), 1);
  EXPECT_NEAR(TimeOf("fail_shown") - StateAt("GameOver"), 0.5, 1.5 / 60);
  EXPECT_EQ(Count("clear_shown"), 0);
}

TEST_F(ExitRoom, TheExitWinsOnceAndNothingCountsAfterIt) {
  // A hunter beside the exit turns round after two seconds, when the line is already out.
  StartRoom(Room(R"("Dog", "Cat")",
                 R"("hunters": [{"at": [0.6, 1.5], "yaw": 90, "sightDistance": 1.2,
                     "patrol": [{"type": "Left", "duration": 0.3, "delay": 4.0}]}])",
                 "[0, 1.0]"));
  DriveTo({0.0f, 1.85f}, 3.0);
  EXPECT_TRUE(Game().Cleared());
  EXPECT_TRUE(Game()._goal->isAlreadyGoaled);
  world.RunFor(6.0);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_NEAR(TimeOf("clear_shown") - StateAt("Win"), 0.5, 1.5 / 60);
  EXPECT_EQ(Count("exit_room_caught"), 0);
  EXPECT_EQ(Count("fail_shown"), 0);
}

TEST_F(ExitRoom, TheExitTakesTheFirstAnimalOnlyAndIgnoresOtherColliders) {
  StartRoom(Room(R"("Dog", "Cat")", R"("hunters": [{"at": [0.9, -1.8], "yaw": 90}])"));
  Goal& goal = *Game()._goal;
  int goals = 0;
  goal.OnGoal.Subscribe([&](eng::Collider*) { ++goals; });
  goal.OnTriggerEnter(*Game()._hunters[0]->gameObject().GetComponent<eng::Collider>());
  EXPECT_EQ(goals, 0);
  auto& q = Player().AnimalQueue();
  goal.OnTriggerEnter(*q[0]->_collider);
  goal.OnTriggerEnter(*q[1]->_collider);  // the same frame
  EXPECT_EQ(goals, 1);
  world.RunFor(1.0);
  EXPECT_EQ(Count("clear_shown"), 1);
}

TEST_F(ExitRoom, TheKeyOpensItsOwnDoorOnly) {
  StartRoom(Room(R"("Dog", "Cat")", R"("walls": [[-0.7, 0, 0.8, 0.12], [0.7, 0, 0.8, 0.12]],
      "doors": [{"at": [0, 0, 0.6, 0.12], "key": [-0.8, -0.9]}, {"at": [0, 1.0, 0.6, 0.12], "key": [0.8, -1.6]}])"));
  auto doors = world.FindObjectsOfType<LockedDoor>();
  ASSERT_EQ(doors.size(), 2u);
  LockedDoor& near = doors[0]->transform().position().z < 0.5f ? *doors[0] : *doors[1];
  LockedDoor& far = &near == doors[0] ? *doors[1] : *doors[0];
  // Without the key the head stops at the door.
  EXPECT_TRUE(DriveTo({0.0f, -0.3f}, 3.0));
  EXPECT_FALSE(DriveTo({0.0f, 0.3f}, 1.5));
  EXPECT_LT(HeadAt().z, -0.05f);
  EXPECT_FALSE(near.IsOpen);
  // Fetch the key, then walk into the door.
  EXPECT_TRUE(DriveTo({-0.8f, -0.9f}, 4.0));
  world.RunFor(0.1);
  ASSERT_EQ(Player()._keys.size(), 1u);
  LockedDoorKey& key = *Player()._keys[0];
  EXPECT_TRUE(key.taken);
  EXPECT_FALSE(far.Open(key));  // a foreign key changes nothing
  EXPECT_FALSE(far.IsOpen);
  const float panelY = near._doorBody->localPosition().y;
  DriveTo({0.0f, -0.3f}, 3.0);
  DriveTo({0.0f, 0.3f}, 3.0);
  EXPECT_TRUE(near.IsOpen);
  EXPECT_FALSE(near._col->enabled());
  // The panel sinks evenly, 0.5 in 1 s.
  const float sinking = near._doorBody->localPosition().y;
  world.RunFor(0.3);
  EXPECT_NEAR(near._doorBody->localPosition().y - sinking, -0.15f, 0.02f);
  world.RunFor(1.2);
  EXPECT_NEAR(near._doorBody->localPosition().y, panelY - 0.5f, 1e-3f);
  EXPECT_GT(HeadAt().z, 0.1f);  // through
}

// The switch rules, driven with the colliders of two animals of the line.
TEST_F(ExitRoom, AFloorSwitchCountsOnlyItsFirstPresserAndReleasesLate) {
  StartRoom(Room(R"("Dog", "Cat")", R"("hunters": [{"at": [0.9, -1.8], "yaw": 90}],
      "pushers": [{"switch": [-0.8, 1.0], "at": [0.5, 1.0], "maxLength": 0.6}])"));
  Switcher& sw = *Find<Switcher>(world);
  eng::Collider& a = *Player().AnimalQueue()[0]->_collider;
  eng::Collider& b = *Player().AnimalQueue()[1]->_collider;
  int ups = 0, downs = 0;
  sw.OnUp.Subscribe([&] { ++ups; });
  sw.OnDown.Subscribe([&] { ++downs; });
  const float rest = sw.transform().localPosition().y;
  // Neither animal nor hunter: ignored.
  sw.OnTriggerEnter(*world.Find("Wall")->GetComponent<eng::Collider>());
  EXPECT_FALSE(sw.bDown);
  sw.OnTriggerEnter(a);
  EXPECT_TRUE(sw.bDown);
  EXPECT_NEAR(sw.transform().localPosition().y, rest - 0.03f, 1e-5f);
  sw.OnTriggerEnter(b);  // on a pressed switch: not remembered
  sw.OnTriggerExit(a);
  world.RunFor(0.05);
  EXPECT_TRUE(sw.bDown);
  world.RunFor(0.07);
  EXPECT_FALSE(sw.bDown);  // although b still stands on it
  EXPECT_EQ(ups, 1);
  // Off and on again within 0.1 s: stays down.
  sw.OnTriggerEnter(a);
  sw.OnTriggerExit(a);
  world.RunFor(0.05);
  sw.OnTriggerEnter(b);
  world.RunFor(0.2);
  EXPECT_TRUE(sw.bDown);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(downs, 2);
}

TEST_F(ExitRoom, APushBarExtendsWhilePressedAndReversesWhereItIs) {
  StartRoom(Room(R"("Dog")", R"("hunters": [{"at": [0.9, -1.8], "yaw": 90}],
      "pushers": [{"switch": [-0.8, 1.0], "at": [0.5, 1.0], "minLength": 0.1, "maxLength": 0.7,
                   "pushSpeed": 1.0, "pullSpeed": 0.5}])"));
  Switcher& sw = *Find<Switcher>(world);
  Pusher& p = *Find<Pusher>(world);
  eng::Collider& a = *Head()._collider;
  sw.OnTriggerEnter(a);
  world.RunFor(0.3);
  const float mid = p._pushBar->localScale().z;
  EXPECT_NEAR(mid, 0.1f + 0.3f, 0.03f);
  sw.OnTriggerExit(a);
  world.RunFor(0.1 + 0.2);
  EXPECT_NEAR(p._pushBar->localScale().z, mid + 0.1f * 1.0f - 0.2f * 0.5f, 0.03f);
  world.RunFor(2.0);
  EXPECT_FLOAT_EQ(p._pushBar->localScale().z, 0.1f);
  sw.OnTriggerEnter(a);
  world.RunFor(1.0);
  EXPECT_FLOAT_EQ(p._pushBar->localScale().z, 0.7f);
  EXPECT_FLOAT_EQ(p._pushBar->localScale().x, 1.0f);  // only the length changes
}

TEST_F(ExitRoom, ATrapdoorOpensWhilePressedBlocksThePitAndClosesFromWhereItIs) {
  StartRoom(Room(R"("Dog")", R"("hunters": [{"at": [0.9, -1.8], "yaw": 90}],
      "pitfalls": [{"switch": [-0.8, 1.0], "at": [0, 0.5, 0.6, 0.3], "openSpeed": 180, "closeSpeed": 90}])"));
  Switcher& sw = *Find<Switcher>(world);
  Pitfall& pit = *Find<Pitfall>(world);
  eng::Collider& a = *Head()._collider;
  EXPECT_FALSE(pit._pit->enabled());
  sw.OnTriggerEnter(a);
  world.RunFor(0.25);
  const float mid = pit.Angle();
  EXPECT_NEAR(mid, 45.0f, 4.0f);
  EXPECT_TRUE(pit._pit->enabled());
  sw.OnTriggerExit(a);
  world.RunFor(0.1 + 0.2);
  // It went on opening for the release delay, then closed from there.
  EXPECT_NEAR(pit.Angle(), mid + 18.0f - 18.0f, 6.0f);
  world.RunFor(1.5);
  EXPECT_FLOAT_EQ(pit.Angle(), 0.0f);
  EXPECT_FALSE(pit._pit->enabled());
  sw.OnTriggerEnter(a);
  world.RunFor(1.0);
  for (auto& d : pit._doors) EXPECT_NEAR(d->localEulerAngles().z, 90.0f, 0.01f);
}

TEST_F(ExitRoom, EachPressOfTheElectricalSwitchTogglesTheCurrent) {
  StartRoom(Room(R"("Dog")", R"("hunters": [{"at": [0.9, -1.8], "yaw": 90}],
      "currents": [{"at": [0, 0.5, 1.0, 0.14], "switch": [-0.8, 1.0]}])"));
  ElectricalSwitch& sw = *Find<ElectricalSwitch>(world);
  Electrical& e = *sw.electrical;
  eng::Collider& a = *Head()._collider;
  EXPECT_TRUE(e.bElectOn);
  EXPECT_TRUE(e.electrical->activeSelf());
  sw.OnTriggerEnter(a);
  EXPECT_FALSE(e.bElectOn);
  EXPECT_FALSE(e.electrical->activeSelf());
  sw.OnTriggerExit(a);
  world.RunFor(0.3);
  EXPECT_FALSE(e.bElectOn);  // rising changes nothing
  sw.OnTriggerEnter(a);
  EXPECT_TRUE(e.bElectOn);
}

TEST_F(ExitRoom, ALiveCurrentKillsAndLosesTheStageThenRestsBriefly) {
  StartRoom(Room(R"("Dog", "Cat")", R"("hunters": [{"at": [0.9, -1.8], "yaw": 90}],
      "currents": [{"at": [0, -0.8, 1.2, 0.14], "switch": [-0.8, 1.0]}])"));
  Electrical& e = *Find<Electrical>(world);
  Animal& head = Head();
  eng::Ref<Animal> headRef(&head);
  Steer({0, -100});
  for (int i = 0; i < 120 && !head.IsDead(); ++i) world.Frame();
  ASSERT_TRUE(headRef && headRef->IsDead());
  EXPECT_FALSE(e.Death);  // harmless for its interval
  EXPECT_TRUE(Game().Finished());
  EXPECT_TRUE(Player().IsLocking);
  // The new head is solid and steers nothing now.
  ASSERT_EQ(Player().AnimalQueue().size(), 1u);
  EXPECT_FALSE(Head()._collider->isTrigger());
  world.RunFor(0.3);
  EXPECT_TRUE(e.Death);
  world.RunFor(2.5);
  EXPECT_EQ(Count("fail_shown"), 1);
  EXPECT_TRUE(world.Find("Smoke") != nullptr);
}

TEST_F(ExitRoom, ASwitchedOffCurrentLetsTheLinePass) {
  StartRoom(Room(R"("Dog", "Cat")", R"("hunters": [{"at": [0.9, -1.8], "yaw": 90}],
      "currents": [{"at": [0, -0.8, 1.2, 0.14], "on": false, "switch": [-0.8, 1.0]}])"));
  EXPECT_TRUE(DriveTo({0.0f, -0.2f}, 3.0));
  world.RunFor(0.5);
  EXPECT_FALSE(Game().Finished());
  EXPECT_EQ(Player().AnimalQueue().size(), 2u);
}

TEST_F(ExitRoom, AnOpenedCageSendsItsAnimalToTheTailOnce) {
  StartRoom(Room(R"("Dog", "Cat")", R"("hunters": [{"at": [0.9, -1.8], "yaw": 90}],
      "cages": [{"at": [0, -0.7], "animal": "Pig"}], "shrinks": [[0, -1.05]])"));
  Cage& cage = *Find<Cage>(world);
  Animal& pig = *cage.CapturedAnimal();
  EXPECT_EQ(pig.place, AnimalPlace::Caged);
  EXPECT_FALSE(pig._collider->enabled());
  double openedAt = -1;
  cage.OnOpen.Subscribe([&](Animal*) { openedAt = world.clock.Time(); });
  EXPECT_TRUE(DriveTo({0.0f, -0.65f}, 3.0));
  // The freed animal hops to the tail for 0.6 s.
  ASSERT_GE(openedAt, 0.0);
  RunUntil([&] { return world.clock.Time() >= openedAt + 0.3; });
  for (auto& r : cage._renderers) EXPECT_TRUE(r->gameObject().activeSelf());
  RunUntil([&] { return world.clock.Time() >= openedAt + 0.45; });
  EXPECT_NE(pig.place, AnimalPlace::InLine);
  for (auto& r : cage._renderers) EXPECT_FALSE(r->gameObject().activeSelf());  // gone after 0.4 s
  // The shrinking pickup came first on the way.
  EXPECT_TRUE(Player().isSmall);
  EXPECT_FLOAT_EQ(Player().sizeRate, 0.6f);
  EXPECT_TRUE(cage.IsAlreadyOpen);
  Release();
  world.RunFor(1.0);
  ASSERT_EQ(Player().AnimalQueue().size(), 3u);
  EXPECT_EQ(Player().AnimalQueue().back().Get(), &pig);
  EXPECT_EQ(pig.place, AnimalPlace::InLine);
  EXPECT_TRUE(pig._collider->enabled());
  EXPECT_NEAR(pig.transform().position().y, 0.0f, 1e-4f);    // the hop lands on the floor
  EXPECT_NEAR(pig.transform().localScale().x, 0.6f, 1e-3f);  // it shrinks as the others did
  EXPECT_NEAR(Head().transform().localScale().x, 0.6f, 1e-3f);
  cage.Open();  // again: nothing
  world.RunFor(1.0);
  EXPECT_EQ(Player().AnimalQueue().size(), 3u);
  for (auto& r : cage._renderers) EXPECT_FALSE(r->gameObject().activeSelf());
}

TEST_F(ExitRoom, TheRewardButtonAsksOncePerTapOnReleaseAndCagesEveryHunter) {
  StartRoom(Room(R"("Dog")", R"("hunters": [{"at": [0.6, 0.5], "yaw": 180,
      "patrol": [{"type": "Left", "duration": 0.5, "delay": 0.5}, {"type": "Right", "duration": 0.5}]},
      {"at": [-0.6, 0.5], "yaw": 180}])"));
  ExitFromRoomGameManager& g = Game();
  ButtonElement& b = *g.rewardButton;
  // Move the room: the cage must land on the hunter all the same.
  g.transform().SetPosition(eng::Vec3(3.0f, 0.0f, -2.0f));
  world.RunFor(0.1);
  b.OnTouch.OnNext(true);
  EXPECT_EQ(g.RewardRequests(), 0);  // not on the press
  b.OnTouch.OnNext(false);
  EXPECT_EQ(g.RewardRequests(), 1);
  b.OnTouch.OnNext(true);
  b.OnTouch.OnNext(false);
  EXPECT_EQ(g.RewardRequests(), 1);  // not while pending
  for (int i = 0; i < 60 * 20 && !g.Rewarded(); ++i) world.Frame();
  ASSERT_TRUE(g.Rewarded());
  world.RunFor(0.6);
  for (auto& h : g._hunters) {
    EXPECT_FALSE(h->IsWatching());
    EXPECT_FALSE(h->SightObject->activeSelf());
    ASSERT_NE(h->DroppedCage(), nullptr);
    const eng::Vec3 c = h->DroppedCage()->transform().position();
    EXPECT_NEAR(c.x, h->transform().position().x, 0.05f);
    EXPECT_NEAR(c.z, h->transform().position().z, 0.05f);
    EXPECT_NEAR(c.y, 0.0f, 0.02f);
  }
  EXPECT_FALSE(b.gameObject().activeSelf());
  // Blind hunters: the line walks past them.
  EXPECT_TRUE(DriveTo({3.0f, -2.0f}, 3.0));
  EXPECT_FALSE(g.Finished());
  b.OnTouch.OnNext(false);
  EXPECT_EQ(g.RewardRequests(), 1);  // once per stage
}

TEST_F(ExitRoom, TheFirstSteeringHidesTheHintAndTheRewardButton) {
  StartRoom(Room(R"("Dog")", R"("hunters": [{"at": [0.9, -1.8], "yaw": 90}])"));
  EXPECT_TRUE(Game()._tutorialCanvas->activeSelf());
  EXPECT_TRUE(Game().rewardButton->gameObject().activeSelf());
  Steer({0, -50});
  EXPECT_FALSE(Game()._tutorialCanvas->activeSelf());
  EXPECT_FALSE(Game().rewardButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace mischief::exitfromroom::testing
