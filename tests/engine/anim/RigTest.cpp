/*
 * Drives a built rig character through its animator by setting parameters, then checks state
 * names, bone angles, face weights and footstep calls after set spans of simulated time. The test
 * is one continuous run: each stage starts from the state the last one left, so the order and
 * length of the runs matter.
 */
#include <gtest/gtest.h>

#include "engine/anim/RigCharacter.h"
#include "engine/scene/World.h"

namespace eng {
namespace {

int g_steps = 0;
class Feet : public Component {
 protected:
  void Awake() override {
    DefineEntry("Footstep", [] { ++g_steps; });
  }
};

TEST(RigTest, WalksWavesAndReactsThroughItsController) {
  World world;
  RigCharacter rig = BuildRigCharacter("Victim");
  rig.root->AddComponent<Feet>();
  Animator& anim = *rig.animator;
  EXPECT_EQ(rig.root->transform().Find("Body/ArmR/ForearmR/HandR"), rig.armR.hand.Get());
  world.RunFor(0.5);
  EXPECT_TRUE(anim.GetCurrentStateInfo().IsName("Idle"));

  anim.SetBool("Walking", true);
  world.RunFor(0.25);  // past the 0.2 s fade
  EXPECT_TRUE(anim.GetCurrentStateInfo().IsName("Walk"));
  // Cleared once the fade is over, so the count covers the next 0.25 + 0.75 = 1 s of walking.
  g_steps = 0;
  float swingA = rig.legL.upper->localEulerAngles().x;
  world.RunFor(0.25);
  float swingB = rig.legL.upper->localEulerAngles().x;
  EXPECT_GT(std::abs(DeltaAngle(swingA, swingB)), 20.0f);  // the legs swing
  world.RunFor(0.75);
  EXPECT_EQ(g_steps, 2);  // one footstep each half cycle

  anim.SetTrigger("Wave");
  world.RunFor(0.7);
  EXPECT_TRUE(anim.GetCurrentStateInfo().IsName("Wave"));
  EXPECT_GT(rig.face->Weight("Smile"), 50.0f);
  // The wave ends by itself and returns to Idle.
  world.RunFor(1.2);
  EXPECT_TRUE(anim.GetCurrentStateInfo().IsName("Idle"));

  anim.SetTrigger("Surprised");
  world.RunFor(0.3);
  EXPECT_TRUE(anim.GetCurrentStateInfo().IsName("Surprised"));
  EXPECT_GT(rig.face->Weight("Surprise"), 90.0f);
  EXPECT_GT(rig.body->localPosition().y, 0.9f);
}

}  // namespace
}  // namespace eng
