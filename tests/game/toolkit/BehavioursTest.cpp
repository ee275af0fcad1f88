/*
 * Checks small scene behaviours: camera motion, shaking, rotation, following, hand reach and
 * input-driven removal. Each test puts a component on an object, runs frames or calls it directly,
 * and compares the resulting transform or fields with values worked out by hand. Several
 * behaviours take their starting pose or offset from where the object stands early on, so the
 * position is set before the component is added or the first frame runs. Some also depend on a
 * shared mini-game state, which the fixture sets and clears.
 */
#include <cmath>
#include <optional>
#include <vector>

#include "ToolkitFixture.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "game/toolkit/CameraFollow.h"
#include "game/toolkit/CheckCameraPostion.h"
#include "game/toolkit/Destroy.h"
#include "game/toolkit/FollowObjectController.h"
#include "game/toolkit/GameCamera.h"
#include "game/toolkit/HandFollowTarget.h"
#include "game/toolkit/IKControl.h"
#include "game/toolkit/RunningGame.h"
#include "game/toolkit/SelfRotate.h"
#include "game/toolkit/ShakeableTransform.h"
#include "game/toolkit/SimpleCamera.h"
#include "game/toolkit/SimpleRotateCallBack.h"
#include "game/toolkit/SpinObject.h"

namespace mischief {
namespace {

using eng::Vec3;

class BehavioursTest : public ::testing::Test {
 protected:
  // The state source is static, so without this reset a state set by one test would still apply in
  // the next.
  ~BehavioursTest() override { RunningGame::SetSource({}); }
  // An empty value stands for no mini-game at all. The state is captured by value because the
  // lambda outlives this call.
  void SetState(std::optional<int> s) {
    RunningGame::SetSource([s] { return s; });
  }
  eng::World world;
  // Refers to a system owned by the world, so it has to be declared after it.
  eng::Input& input = world.System<eng::Input>();
};

TEST_F(BehavioursTest, ShakeSaturatesDiesOutAndRestsExactlyAtTheDefaultPose) {
  auto& go = eng::GameObject::Create("cam");
  go.transform().SetLocalPosition({1, 2, 3});
  auto& shake = go.AddComponent<ShakeableTransform>();
  EXPECT_GE(shake.seed, 0.0f);
  EXPECT_LE(shake.seed, 1.0f);
  shake.Shake(0.6f);
  // 0.6 + 0.6 would be 1.2, and the value stops at 1.
  shake.Shake(0.6f);
  EXPECT_EQ(shake.trauma, 1.0f);
  world.RunFrames(10);
  EXPECT_GT(glm::length(go.transform().localPosition() - Vec3(1, 2, 3)), 1e-3f);
  for (int i = 0; i < 10; ++i) {
    const Vec3 off = go.transform().localPosition() - Vec3(1, 2, 3);
    EXPECT_LE(std::abs(off.x), 1.0f);  // bounded by the maximum shake
    world.Frame();
  }
  world.RunFor(1.0);
  EXPECT_EQ(shake.trauma, 0.0f);
  // One more frame after the trauma has run out puts the object back on its default pose, which is
  // why the comparisons below can be exact.
  world.Frame();
  EXPECT_EQ(go.transform().localPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(go.transform().localRotation(), eng::QUAT_IDENTITY);
  // A negative amount is held at 0 and does not push the trauma below it.
  shake.Shake(-5.0f);
  EXPECT_EQ(shake.trauma, 0.0f);
}

TEST_F(BehavioursTest, GameCameraArrivesOnlyWhenPositionAndRotationAreBothClose) {
  auto& go = eng::GameObject::Create("cam");
  auto& camera = go.AddComponent<GameCamera>();
  camera.GamePos = {0, 0, 10};
  camera.GameRot = {0, 350, 0};  // reached across the 0/360 seam
  camera.GameMoveSpeed = 3.0f;
  world.Frame();
  EXPECT_EQ(camera.mode, GameCamera::MODE_IDLE);
  world.RunFor(0.5);
  EXPECT_EQ(go.transform().position(), Vec3(0, 0, 0));  // idle does not move
  camera.GameStart();
  // The limit of 600 frames makes a camera that does not arrive fail at the next check instead of
  // looping for good.
  for (int i = 0; i < 600 && camera.mode == GameCamera::MODE_TO_GAME; ++i) world.Frame();
  ASSERT_EQ(camera.mode, GameCamera::MODE_ARRIVED);
  EXPECT_EQ(go.transform().position(), camera.GamePos);  // snapped
  EXPECT_NEAR(go.transform().eulerAngles().y, 350.0f, 1e-3f);

  // The rotation lagging behind keeps it moving even with the position already there.
  go.transform().SetPosition(camera.GamePos);
  // The position already matches, but the rotation is 50 degrees short of 350, so one frame must
  // not count as arrival.
  go.transform().SetEulerAngles({0, 300, 0});
  camera.GameStart();
  world.Frame();
  EXPECT_EQ(camera.mode, GameCamera::MODE_TO_GAME);

  camera.ClearPos = {5, 0, 0};
  camera.ClearMoveSpeed = 1.0f;
  camera.GameClear();
  world.RunFor(10.0);
  EXPECT_EQ(camera.mode, GameCamera::MODE_TO_CLEAR);  // never snaps or switches
  // The camera closes in on the clear position and is compared with a tolerance, unlike the exact
  // position after the snap above.
  EXPECT_NEAR(go.transform().position().x, 5.0f, 1e-3f);
}

TEST_F(BehavioursTest, CameraFollowRules) {
  auto& target = eng::GameObject::Create("target");
  target.transform().SetPosition({1, 0, 0});
  auto& go = eng::GameObject::Create("cam");
  go.transform().SetPosition({1, 5, -5});
  auto& follow = go.AddComponent<CameraFollow>();
  follow.target = eng::Ref<eng::Transform>(&target.transform());
  // The first frame records the offset between camera and target: (1, 5, -5) less (1, 0, 0).
  world.Frame();
  EXPECT_EQ(follow.offsetToTarget, Vec3(0, 5, -5));

  target.transform().SetPosition({11, 0, 0});
  // The camera is at x = 1 and its goal is 11, so 3 % of the gap of 10 moves it to 1.3.
  world.Frame();  // closes 3 % of the gap
  EXPECT_NEAR(go.transform().position().x, 1.3f, 1e-4f);

  // Jumps straight to target plus offset, and from here on x stays at 11 whatever the target does.
  follow.InitFirstPosition();
  EXPECT_EQ(go.transform().position(), Vec3(11, 5, -5));
  target.transform().SetPosition({20, 1, 2});
  // With the offset (0, 5, -5) the target's y of 1 gives 6 and its z of 2 gives -3.
  world.Frame();  // x locked, y and z exact
  EXPECT_EQ(go.transform().position(), Vec3(11, 6, -3));

  for (int frozen : {RunningGame::WIN, RunningGame::TRANSITION}) {
    SetState(frozen);
    target.transform().SetPosition({0, 9, 9});
    world.Frame();
    EXPECT_EQ(go.transform().position(), Vec3(11, 6, -3));
  }
  SetState(RunningGame::PLAYING);
  // The lock holds the camera even while playing, with the target still at (0, 9, 9).
  follow.isLock = true;
  world.Frame();
  EXPECT_EQ(go.transform().position(), Vec3(11, 6, -3));
  follow.isLock = false;
  world.Frame();
  // Released, it catches up in a single frame: 9 + 5 = 14 and 9 - 5 = 4, with x still locked.
  EXPECT_EQ(go.transform().position(), Vec3(11, 14, 4));
}

TEST_F(BehavioursTest, CheckCameraPostionFiresOnceOnTheFifthMainColourParticleDuringPlay) {
  auto& go = eng::GameObject::Create("trigger");
  go.transform().SetPosition({0, 2.5f, 0});
  auto& check = go.AddComponent<CheckCameraPostion>();
  std::vector<float> fired;
  // Moved after the component was added, so the 3.0 reported below shows that the height is not
  // the one from that moment.
  go.transform().SetPosition({0, 3.0f, 0});
  check.Init([&](float y) { fired.push_back(y); });

  SetState(RunningGame::PREPARE);
  for (int i = 0; i < 10; ++i) check.OnParticleEnter(true);  // not playing
  SetState(std::nullopt);
  for (int i = 0; i < 10; ++i) check.OnParticleEnter(true);  // no mini-game at all
  // Particles outside play are not saved up; otherwise the first one during play would already
  // fire.
  EXPECT_EQ(check.triggerCount, 0);

  SetState(RunningGame::PLAYING);
  check.OnParticleEnter(false);  // other colours never count
  for (int i = 0; i < 4; ++i) check.OnParticleEnter(true);
  EXPECT_TRUE(fired.empty());
  check.OnParticleEnter(true);
  EXPECT_EQ(fired, std::vector<float>{3.0f});
  // Ten more would be enough for two further rounds of five, yet the callback stays at one call.
  for (int i = 0; i < 10; ++i) check.OnParticleEnter(true);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_TRUE(check.isTrigger);
}

TEST_F(BehavioursTest, SpinnersTurnAtTheirRates) {
  auto& a = eng::GameObject::Create("self");
  auto& self = a.AddComponent<SelfRotate>();
  self.rotationAxis = {0, 90, 0};
  world.RunFor(0.5);
  EXPECT_EQ(a.transform().rotation(), eng::QUAT_IDENTITY);  // not playing
  self.Play(true);
  // At 90 degrees a second, half a second of play turns it by 45.
  world.RunFrames(30);  // half a second
  EXPECT_NEAR(a.transform().eulerAngles().y, 45.0f, 0.01f);
  // Resetting also ends play, so the following half second leaves the object at identity.
  self.ResetRotation();
  world.RunFor(0.5);
  EXPECT_NEAR(eng::AngleBetween(a.transform().rotation(), eng::QUAT_IDENTITY), 0.0f, 0.01f);
  EXPECT_FALSE(self.isPlay);

  auto& b = eng::GameObject::Create("spin");
  b.AddComponent<SpinObject>();
  world.Frame();  // start
  const float before = b.transform().eulerAngles().z;
  const int64_t frames = 60;
  const double t0 = world.clock.Time();
  world.RunFrames(frames);
  // The spin advances in fixed steps of 0.02 seconds, so the steps are counted as multiples of
  // 0.02 passed between the two times. The tiny addition keeps a time that rounding left just
  // under a multiple from losing a step.
  const double steps =
      std::floor((world.clock.Time() + 1e-9) / 0.02) - std::floor((t0 + 1e-9) / 0.02);
  // One step turns 60 * 0.02 = 1.2 degrees, so about 50 steps in a second make some 60 degrees.
  EXPECT_NEAR(b.transform().eulerAngles().z - before, 60.0 * 0.02 * steps, 0.05);

  auto& c = eng::GameObject::Create("callback");
  auto& rot = c.AddComponent<SimpleRotateCallBack>();
  rot.targetRot = {0, 0, 90};
  rot.duration = 0.25f;
  EXPECT_TRUE(rot.CallEntry("Execute"));  // authored sequences call it by name
  world.RunFor(0.25);
  EXPECT_NEAR(c.transform().localEulerAngles().z, 90.0f, 0.01f);
}

TEST_F(BehavioursTest, HandFollowTargetTiltsTowardItsMotion) {
  auto& tool = eng::GameObject::Create("tool");
  auto& go = eng::GameObject::Create("hand");
  go.transform().SetPosition({0, 1, 0});
  auto& hand = go.AddComponent<HandFollowTarget>();
  hand.target = eng::Ref<eng::Transform>(&tool.transform());
  world.Frame();
  EXPECT_EQ(hand.offsetToTarget, Vec3(0, 1, 0));
  // At rest: goal (-5, y, 0), approached by 0.2 the short way round.
  EXPECT_NEAR(eng::DeltaAngle(0.0f, go.transform().localEulerAngles().x), -1.0f, 1e-3f);

  tool.transform().SetPosition({-1, -1, 0});  // the tool moves left and down
  world.Frame();
  EXPECT_TRUE(hand.isMovingLeft);
  EXPECT_FALSE(hand.isMovingDown);  // the hand's own drop shows a frame later
  // The tilt follows the sideways motion by the same factor of 0.2: 4 degrees is a fifth of the
  // way to 20.
  EXPECT_NEAR(eng::DeltaAngle(0.0f, go.transform().localEulerAngles().z), 4.0f, 1e-3f);
  // The position follows at once, without easing: tool (-1, -1, 0) plus offset (0, 1, 0).
  EXPECT_EQ(go.transform().position(), Vec3(-1, 0, 0));
  // The tool has not moved again, so the sideways flag drops, while the hand's fall from y = 1 to
  // 0 is noticed now.
  world.Frame();
  EXPECT_TRUE(hand.isMovingDown);
  EXPECT_FALSE(hand.isMovingLeft);

  // Each axis takes the short way: 350 to 10 is +20, half of it gives 360, which is not wrapped to
  // 0. From 10 to 350 is -20, half of it gives 0.
  ExpectNear(LerpAngles({350, 10, 0}, {10, 350, 180}, 0.5f), {360, 0, 90});
  ExpectNear(LerpAngles({0, 0, 0}, {90, 0, 0}, 2.0f), {90, 0, 0});  // t clamped
}

TEST_F(BehavioursTest, FollowObjectControllerOnlyWhileEnabled) {
  auto& src = eng::GameObject::Create("src");
  auto& dst = eng::GameObject::Create("dst");
  dst.transform().SetPosition({3, 4, 5});
  auto& follow = eng::GameObject::Create("f").AddComponent<FollowObjectController>();
  follow.source = eng::Ref<eng::Transform>(&src.transform());
  follow.target = eng::Ref<eng::Transform>(&dst.transform());
  world.Frame();
  EXPECT_EQ(src.transform().position(), Vec3(3, 4, 5));
  // Disabled, the source keeps its last position although the target has moved away.
  follow.SetEnabled(false);
  dst.transform().SetPosition({0, 0, 0});
  world.Frame();
  EXPECT_EQ(src.transform().position(), Vec3(3, 4, 5));
  eng::DestroyNow(dst);
  follow.SetEnabled(true);
  world.Frame();  // a destroyed target is simply not followed
}

TEST_F(BehavioursTest, IKWeightReachesOutInHalfASecondAndBackInAFifth) {
  auto& go = eng::GameObject::Create("body");
  auto& ik = go.AddComponent<IKControl>();
  // Without an object for the right hand the call leaves IK switched off.
  ik.UseIK();
  EXPECT_FALSE(ik.ikActive);  // nothing to reach for
  auto& cup = eng::GameObject::Create("cup");
  cup.transform().SetPosition({1, 2, 3});
  ik.rightHandObj = eng::Ref<eng::Transform>(&cup.transform());
  ik.UseIK();
  float t = 0.0f;
  // Ten steps of 0.05 seconds take the weight from 0 to 1, two units per second. The bound on t
  // ends the loop if the weight does not grow.
  while (ik.ikWeight < 1.0f && t < 2.0f) {
    ik.OnAnimatorIK(0.05f);
    t += 0.05f;
  }
  EXPECT_NEAR(t, 0.5f, 1e-4f);
  EXPECT_EQ(ik.RightHandGoal().position, Vec3(1, 2, 3));
  EXPECT_EQ(ik.RightHandGoal().positionWeight, 1.0f);
  ik.NonUseIK();
  // The way back runs at five units per second, so 0.1 seconds takes off 0.5.
  ik.OnAnimatorIK(0.1f);
  EXPECT_NEAR(ik.ikWeight, 0.5f, 1e-5f);
  ik.OnAnimatorIK(0.1f);
  // One step more than needed: the weight is already down to 0 and must not turn negative.
  ik.OnAnimatorIK(0.1f);
  EXPECT_EQ(ik.ikWeight, 0.0f);
}

TEST_F(BehavioursTest, DestroyRemovesItsObjectAtTheFirstPress) {
  auto& hint = eng::GameObject::Create("hint");
  // The reference turns false once its object is destroyed, which lets the test ask about the
  // object afterwards.
  eng::Ref<eng::GameObject> ref(hint);
  auto& d = eng::GameObject::Create("d").AddComponent<Destroy>();
  d.newgameObject = ref;
  // Frames without a press must leave the object alone.
  world.RunFrames(3);
  EXPECT_TRUE(ref);
  input.Inject(0, eng::PointerAction::Down, {10, 10});
  world.Frame();
  EXPECT_FALSE(ref);
}

TEST_F(BehavioursTest, SimpleCameraMovesAndReturns) {
  auto& go = eng::GameObject::Create("cam");
  go.transform().SetPosition({0, 5, -5});
  auto& cam = go.AddComponent<eng::Camera>();
  cam.orthographic = true;
  auto& simple = go.AddComponent<SimpleCamera>();
  EXPECT_EQ(simple.GetCamera(), &cam);
  simple.MoveTo({1, 2, 3}, {0, 90, 0}, 0.5f);
  // Move and size change run side by side over the same half second.
  simple.ChangeSize(2.0f, 0.5f);
  world.RunFor(0.5);
  ExpectNear(go.transform().position(), {1, 2, 3});
  EXPECT_NEAR(go.transform().eulerAngles().y, 90.0f, 0.01f);
  EXPECT_NEAR(cam.orthographicSize, 2.0f, 1e-4f);
  // Placed at once, 4 units back from the point against the viewing direction: 0 - 4 along x gives
  // (-4, 0, 0).
  simple.LookAt({0, 0, 0}, 4.0f);  // forward is +x now
  ExpectNear(go.transform().position(), {-4, 0, 0});
  // The way back leads to the pose from before the first move, not to the one LookAt replaced.
  simple.MoveToOriginal(0.3f);
  world.RunFor(0.3);
  ExpectNear(go.transform().position(), {0, 5, -5});
  EXPECT_NEAR(eng::AngleBetween(go.transform().rotation(), eng::QUAT_IDENTITY), 0.0f, 0.01f);
}

}  // namespace
}  // namespace mischief
