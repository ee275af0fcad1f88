/*
 * Moves a camera rig through a World frame by frame and checks where it ends up, then checks the
 * field of view chosen for different screen shapes. The rig tests share a fixture with two views.
 * A move is started by index or relative to a target, and frames are run until bMove drops, after
 * which the pose must match the view. The field-of-view test calls its method directly and runs no
 * frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/World.h"
#include "game/toolkit/CameraControl.h"
#include "game/toolkit/CameraFitWidth.h"

namespace mischief {
namespace {

using eng::Vec3;

class CameraControlTest : public ::testing::Test {
 protected:
  // The member initialisers below run before this body, in declaration order: world first, then
  // go, then rig. The views are filled in before the frame that runs Start.
  CameraControlTest() {
    go.transform().SetPosition(Vec3(0, 1, -3));
    rig.cameraSet = {{Vec3(0, 2, -2), Vec3(30, 0, 0), 2.0f},
                     {Vec3(1, 0, 0), Vec3(10, -20, 0), 4.0f}};
    world.Frame();  // Start
  }
  eng::World world;
  eng::GameObject& go = eng::GameObject::Create("cam");
  CameraControl& rig = go.AddComponent<CameraControl>();
};

TEST_F(CameraControlTest, StartsStillAndIgnoresViewsItDoesNotHave) {
  EXPECT_EQ(rig.trans.Get(), &go.transform());
  EXPECT_FALSE(rig.bMove);
  EXPECT_EQ(rig.currentSetNum, 0);
  rig.MoveStart(2);
  rig.MoveStart(-1);
  EXPECT_FALSE(rig.bMove);
  world.RunFor(0.5);
  EXPECT_EQ(go.transform().position(), Vec3(0, 1, -3));
}

TEST_F(CameraControlTest, EachFrameCoversTheSpeedsShareOfTheWayThenLandsExactly) {
  rig.MoveStart(0);
  EXPECT_TRUE(rig.bMove);
  world.Frame();
  // k = 1/60 x 2 of the way from (0, 1, -3) to (0, 2, -2).
  const float k = 2.0f / 60.0f;
  // Both y and z have exactly 1 unit to travel, so the share k, about 0.0333, is also the distance
  // covered.
  EXPECT_NEAR(go.transform().position().y, 1.0f + k, 1e-4f);
  EXPECT_NEAR(go.transform().position().z, -3.0f + k, 1e-4f);
  // The cap turns a move that never ends into a failed assertion instead of a hang.
  for (int i = 0; i < 2000 && rig.bMove; ++i) world.Frame();
  ASSERT_FALSE(rig.bMove);
  EXPECT_EQ(go.transform().position(), Vec3(0, 2, -2));
  EXPECT_NEAR(go.transform().eulerAngles().x, 30.0f, 1e-3f);
}

TEST_F(CameraControlTest, AViewGivenWithNegativeAnglesIsReachedToo) {
  rig.MoveStart(1);
  for (int i = 0; i < 2000 && rig.bMove; ++i) world.Frame();
  ASSERT_FALSE(rig.bMove);
  // The view asks for -20 and the transform reports the same angle as 340, so arrival cannot rest
  // on comparing the raw numbers.
  EXPECT_NEAR(go.transform().eulerAngles().y, 340.0f, 1e-3f);
}

TEST_F(CameraControlTest, ATargetViewIsRelativeToTheTargetAndEndsTheTargetMode) {
  auto& target = eng::GameObject::Create("target");
  target.transform().SetPosition(Vec3(5, 0, 5));
  rig.MoveToTarget(target.transform(), 1);
  EXPECT_TRUE(rig.toTarget);
  for (int i = 0; i < 2000 && rig.bMove; ++i) world.Frame();
  ASSERT_FALSE(rig.bMove);
  EXPECT_FALSE(rig.toTarget);
  // Target (5, 0, 5) plus the offset (1, 0, 0) of view 1.
  EXPECT_EQ(go.transform().position(), Vec3(6, 0, 5));
}

TEST_F(CameraControlTest, ViewAtLooksAtItsPoint) {
  const auto v = CameraControl::ViewAt(Vec3(0, 1, -1), Vec3(0, 0, 0), 3.0f);
  // The point lies 1 below and 1 ahead, so the pitch is atan(1/1) = 45 degrees; positive x looks
  // down.
  EXPECT_NEAR(v.Rot.x, 45.0f, 1e-3f);
  EXPECT_EQ(v.MoveSpeed, 3.0f);
}

TEST(CameraFitWidth, ATallerScreenWidensTheViewToKeepItsWidth) {
  eng::World world;
  CameraFitWidth& fit = eng::GameObject::Create("cam").AddComponent<CameraFitWidth>();
  fit.fieldOfView = 60.0f;
  EXPECT_FLOAT_EQ(fit.FieldOfViewFor(9.0f / 16.0f), 60.0f);
  EXPECT_FLOAT_EQ(fit.FieldOfViewFor(3.0f / 4.0f), 60.0f);  // wider: as designed
  // 19.5:9: tan(half) grows by (9/16) / (9/19.5).
  const float tall = fit.FieldOfViewFor(9.0f / 19.5f);
  // tan(30) = 0.577 times 19.5/16 = 1.219 gives 0.704, whose arctangent doubled is about 70.3
  // degrees.
  const float want = 2.0f * std::atan(std::tan(30.0f * 3.14159265f / 180.0f) * (19.5f / 16.0f)) *
                     180.0f / 3.14159265f;
  EXPECT_NEAR(tall, want, 1e-3f);
  EXPECT_GT(tall, 60.0f);
}

}  // namespace
}  // namespace mischief
