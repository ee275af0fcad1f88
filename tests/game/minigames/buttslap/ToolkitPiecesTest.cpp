/*
 * Steps a needle and a two-part scrolling background through an eng::World a frame at a time and
 * compares their numbers with values worked out by hand. A world is built before the objects in
 * it, and a component is started before the frames that should move it. The background tests share
 * a fixture holding one mover and its two parts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/toolkit/BackgroundMover.h"
#include "game/toolkit/TimerView.h"

namespace mischief {
namespace {

constexpr float DT = 1.0f / 60.0f;

TEST(TimerView, SwingsOnlyWhileStartedAndStopPlayFreezesTheNeedle) {
  eng::World world;
  eng::GameObject& hand = eng::GameObject::Create("Hand");
  auto& timer = eng::GameObject::Create("Timer").AddComponent<TimerView>();
  timer.clockHand = &hand.transform();
  EXPECT_FLOAT_EQ(timer.speed, 5.0f);
  EXPECT_FLOAT_EQ(timer.angleRange, 70.0f);

  world.RunFrames(10);
  EXPECT_EQ(timer.time, 0.0f);  // not started: nothing moves

  timer.StartPlay();
  world.RunFrames(20);
  // 20 frames of 1/60 s at speed 5 give a time of about 1.667, so progress is sin(1.667), about
  // 0.995, and the hand stands near 69.7 degrees.
  EXPECT_NEAR(timer.time, 20 * DT * 5.0f, 1e-4f);
  EXPECT_NEAR(timer.progress, std::sin(timer.time), 1e-6f);
  EXPECT_NEAR(hand.transform().localEulerAngles().z, timer.progress * 70.0f, 1e-3f);

  const float stopped = timer.StopPlay();
  EXPECT_FALSE(timer.isStarted);
  EXPECT_EQ(stopped, timer.progress);
  const float angle = hand.transform().localEulerAngles().z;
  world.RunFrames(15);
  EXPECT_EQ(timer.progress, stopped);
  EXPECT_FLOAT_EQ(hand.transform().localEulerAngles().z, angle);
}

class BackgroundMoverTest : public ::testing::Test {
 protected:
  BackgroundMoverTest() {
    mover = &eng::GameObject::Create("Street").AddComponent<BackgroundMover>();
    a = &eng::GameObject::Create("A").transform();
    b = &eng::GameObject::Create("B").transform();
    // The order matters: a moves before b in a frame, and the wrap test's numbers depend on it.
    mover->parts = {a, b};
  }
  eng::World world;
  BackgroundMover* mover = nullptr;
  eng::Transform* a = nullptr;
  eng::Transform* b = nullptr;
};

TEST_F(BackgroundMoverTest, StartsStillThenScrollsTowardMinusXWhileRunning) {
  mover->isRunning = true;  // cleared when it starts
  world.RunFrames(3);
  EXPECT_FALSE(mover->isRunning);
  EXPECT_EQ(a->position().x, 0.0f);

  b->SetPosition(eng::Vec3(204, 1, 2));
  mover->Play();
  world.RunFrames(6);
  // Six frames at 50 units a second are 5 units, so a ends at -5 and b at 199.
  EXPECT_NEAR(a->position().x, -50.0f * 6 * DT, 1e-3f);
  EXPECT_NEAR(b->position().x, 204.0f - 50.0f * 6 * DT, 1e-3f);
  EXPECT_EQ(b->position().y, 1.0f);
  mover->Stop();
  const float x = a->position().x;
  world.RunFrames(6);
  EXPECT_EQ(a->position().x, x);
}

TEST_F(BackgroundMoverTest, APartPastTheEdgeGoesBehindTheOtherByTheOffset) {
  mover->speed = 60.0f;  // one unit a frame
  a->SetPosition(eng::Vec3(-205.5f, 0, 3));
  b->SetPosition(eng::Vec3(-1.5f, 0, 3));
  // Starting clears isRunning, so a Play() made before this frame would be undone.
  world.RunFrames(1);  // Start
  mover->Play();
  world.Frame();  // a reaches -206.5: still in front
  EXPECT_NEAR(a->position().x, -206.5f, 1e-3f);
  world.Frame();  // a passes -207 and goes to b + 204, b not yet moved this frame
  EXPECT_NEAR(a->position().x, -2.5f + 204.0f, 1e-3f);
  EXPECT_NEAR(b->position().x, -3.5f, 1e-3f);
  EXPECT_EQ(a->position().z, 3.0f);

  // The second part wraps against the first (moved already), and exactly at the edge.
  a->SetPosition(eng::Vec3(0, 0, 0));
  // b steps from -206 to exactly -207 and still wraps. By then a has moved from 0 to -1, so b
  // lands at 203.
  b->SetPosition(eng::Vec3(-206.0f, 0, 0));
  world.Frame();
  EXPECT_NEAR(b->position().x, -1.0f + 204.0f, 1e-3f);
}

TEST_F(BackgroundMoverTest, AnythingButTwoPartsStandsStill) {
  mover->parts = {a};
  world.RunFrames(1);
  mover->Play();
  world.RunFrames(3);
  EXPECT_EQ(a->position().x, 0.0f);
}

}  // namespace
}  // namespace mischief
