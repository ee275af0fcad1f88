/*
 * Checks the two-bone solver on a small shoulder, elbow and hand chain, first by calling it
 * directly and then through the constraint component that a world frame runs. The shoulder stays
 * at the world origin, so a joint's world position doubles as its offset from the shoulder, and
 * the checks rely on that.
 */
#include <gtest/gtest.h>

#include "engine/anim/TwoBoneIK.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

// Shoulder at the origin, upper arm 0.3 down, forearm 0.28 further: reach 0.58.
struct Arm {
  GameObject& shoulder = GameObject::Create("Shoulder");
  GameObject& elbow = GameObject::Create("Elbow", &shoulder.transform());
  GameObject& hand = GameObject::Create("Hand", &elbow.transform());
  Arm() {
    elbow.transform().SetLocalPosition({0, -0.3f, 0});
    hand.transform().SetLocalPosition({0, -0.28f, 0});
  }
  void Solve(const Vec3& target, const Vec3& pole) {
    SolveTwoBoneIK(shoulder.transform(), elbow.transform(), hand.transform(), target, pole);
  }
};

TEST(TwoBoneIKTest, ReachableTargetsAreReachedWithTheElbowTowardThePole) {
  World world;
  struct Case {
    Vec3 target;
    Vec3 pole;
  } cases[] = {
      {{0.3f, 0.1f, 0.2f}, {0, 0, -1}},   {{0.0f, -0.4f, 0.0f}, {0, 0, 1}},
      {{-0.2f, 0.2f, 0.1f}, {1, 0, 0}},   {{0.0f, 0.575f, 0.0f}, {0, 0, 1}},  // near full reach
      {{0.05f, 0.0f, 0.05f}, {0, -1, 0}},  // folded close to the shoulder
  };
  for (const auto& c : cases) {
    Arm arm;
    // A rotated shoulder shows that the result does not depend on the arm hanging straight down
    // first.
    arm.shoulder.transform().SetLocalEulerAngles({10, 20, 30});  // any starting pose
    arm.Solve(c.target, c.pole);
    Vec3 hand = arm.hand.transform().position();
    EXPECT_LT(glm::length(hand - c.target), 1e-3f) << c.target.x << "," << c.target.y;
    // Bone lengths are kept.
    Vec3 e = arm.elbow.transform().position();
    EXPECT_NEAR(glm::length(e), 0.3f, 1e-4f);
    // The elbow bends to the pole's side of the reach line.
    Vec3 dir = glm::normalize(c.target);
    // Subtracting the part along the reach line leaves the elbow's sideways offset; the pole gets
    // the same treatment, so the sign of their dot product tells which side the elbow is on.
    Vec3 bend = e - dir * glm::dot(e, dir);
    Vec3 poleSide = c.pole - dir * glm::dot(c.pole, dir);
    // A straight arm has no usable bend direction. The target at 0.575 still leaves an offset of
    // about 0.038, so its side is checked.
    if (glm::length(bend) > 1e-3f) {
      EXPECT_GT(glm::dot(bend, poleSide), 0.0f);
    }
  }
}

TEST(TwoBoneIKTest, UnreachableTargetStretchesTheArmTowardIt) {
  World world;
  Arm arm;
  Vec3 target(2.0f, 1.0f, 0.0f);
  arm.Solve(target, {0, 0, 1});
  Vec3 dir = glm::normalize(target);
  // The target is about 2.24 away, so the hand should stop at 0.3 + 0.28 = 0.58 along its
  // direction, with the elbow on the same line.
  EXPECT_LT(glm::length(arm.hand.transform().position() - dir * 0.58f), 1e-3f);
  EXPECT_LT(glm::length(arm.elbow.transform().position() - dir * 0.3f), 1e-3f);
}

TEST(TwoBoneIKTest, ConstraintAppliesAfterAnimationEachFrame) {
  World world;
  Arm arm;
  auto& target = GameObject::Create("Target");
  target.transform().SetPosition({0.2f, 0.2f, 0.2f});
  auto& ik = arm.shoulder.AddComponent<TwoBoneIKConstraint>();
  ik.upper = &arm.shoulder.transform();
  ik.lower = &arm.elbow.transform();
  ik.end = &arm.hand.transform();
  ik.target = &target.transform();
  world.Frame();
  EXPECT_LT(glm::length(arm.hand.transform().position() - target.transform().position()), 1e-3f);
  target.transform().SetPosition({-0.3f, 0.0f, 0.1f});
  world.Frame();
  EXPECT_LT(glm::length(arm.hand.transform().position() - target.transform().position()), 1e-3f);
  DestroyNow(target);
  world.Frame();  // a lost target leaves the arm alone
}

}  // namespace
}  // namespace eng
