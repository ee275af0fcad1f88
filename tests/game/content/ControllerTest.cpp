/*
 * Drives built characters through their animator parameters and checks which state they land in,
 * how the pose changes and that the rest pose comes back. A test makes a World first, builds a
 * Character in it, sets a bool or trigger, and then lets simulated time pass with RunFor before
 * reading the state, so the waits must outlast the fades they cover. The last test extends a
 * controller of its own and checks that the shared one stays as it was.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterBuilder.h"

namespace mischief {
namespace {

using eng::Vec3;
namespace P = CharacterParams;

std::string State(const Character& c) {
  return c.animator->GetCurrentStateInfo().name;
}

// A clip track that names a missing joint or a shape the face lacks would animate nothing.
TEST(ControllerTest, EveryTrackOfEveryStateBindsOnABuiltCharacter) {
  eng::World world;
  Character c = CharacterBuilder().Build();
  for (const auto& state : CharacterAnimations::Controller()->states()) {
    ASSERT_TRUE(state.clip) << state.name;
    for (const auto& track : state.clip->tracks()) {
      // Paths are resolved from the character's root, and for float tracks the face must also know
      // the property.
      eng::Transform* target = c.root->transform().Find(track.path);
      ASSERT_NE(target, nullptr) << state.name << ": " << track.path;
      if (track.kind == eng::ChannelKind::Float) {
        float v = 0;
        EXPECT_TRUE(c.face->GetAnimatedFloat(track.property, v))
            << state.name << ": " << track.property;
      }
    }
  }
}

struct Case {
  const char* parameter;
  bool isBool;
  const char* state;
  bool returnsToIdle;  // one-shot states go back by themselves
};

TEST(ControllerTest, EachParameterReachesItsState) {
  const Case cases[] = {
      {P::WALKING, true, "Walk", false},        {P::RUNNING, true, "Run", false},
      {P::SITTING, true, "Sit", false},         {P::WAVE, false, "Wave", true},
      {P::SURPRISED, false, "Surprised", true}, {P::LAUGH, false, "Laugh", true},
      {P::ANGRY, false, "Angry", true},         {P::HIT, false, "Hit", true},
      {P::FALL, false, "Fall", false},
  };
  for (const Case& k : cases) {
    // A new world and character per row, so no held bool or leftover trigger carries over to the
    // next parameter.
    eng::World world;
    Character c = CharacterBuilder().Build();
    world.RunFor(0.3);
    EXPECT_EQ(State(c), "Idle");
    if (k.isBool)
      c.animator->SetBool(k.parameter, true);
    else
      c.animator->SetTrigger(k.parameter);
    world.RunFor(0.35);  // past every fade-in
    EXPECT_EQ(State(c), k.state) << k.parameter;
    // Read while the state is current, because the length belongs to whichever state is playing.
    // Waiting it out plus 0.4 s gives a one-shot time to end and fade back, and shows that a held
    // state outlasts its own clip.
    const float length = c.animator->GetCurrentStateInfo().length;
    world.RunFor(length + 0.4);
    if (k.returnsToIdle) {
      EXPECT_EQ(State(c), "Idle") << k.parameter;
    } else {
      EXPECT_EQ(State(c), k.state) << k.parameter << " holds";
      // Held states leave in two ways: a bool state when its bool is cleared, Fall when GET_UP is
      // triggered.
      if (k.isBool)
        c.animator->SetBool(k.parameter, false);
      else
        c.animator->SetTrigger(P::GET_UP);
      world.RunFor(0.6);
      EXPECT_EQ(State(c), "Idle") << k.parameter << " released";
    }
  }
}

TEST(ControllerTest, RunningWinsOverWalkingAndDropsBackToWalk) {
  eng::World world;
  Character c = CharacterBuilder().Build();
  c.animator->SetBool(P::WALKING, true);
  c.animator->SetBool(P::RUNNING, true);
  world.RunFor(0.4);
  EXPECT_EQ(State(c), "Run");
  // WALKING is still true here, which is why dropping RUNNING leads to Walk and not to Idle.
  c.animator->SetBool(P::RUNNING, false);
  world.RunFor(0.3);
  EXPECT_EQ(State(c), "Walk");
}

// The poses really move the joints and the face, and a one-shot gives everything back: the
// wave's forearm and smile do not linger into Idle.
TEST(ControllerTest, PosesMoveJointsAndHandBackTheRestPose) {
  eng::World world;
  Character c = CharacterBuilder().Build();
  world.RunFor(0.5);
  // Copied before the wave, to compare with the hand's place 2.2 s after the trigger, when the
  // wave is over.
  const Vec3 restHand = c.armR.end->position();
  c.animator->SetTrigger(P::WAVE);
  world.RunFor(0.6);
  EXPECT_GT(c.armR.end->position().y, c.head->position().y) << "hand raised over the head";
  EXPECT_GT(c.FaceWeight("Smile"), 90.0f);
  world.RunFor(1.6);
  ASSERT_EQ(State(c), "Idle");
  EXPECT_LT(glm::length(c.armR.end->position() - restHand), 0.05f);
  EXPECT_LT(c.FaceWeight("Smile"), 1.0f);

  c.animator->SetTrigger(P::FALL);
  world.RunFor(1.5);
  EXPECT_LT(c.head->position().y, 0.5f) << "lying on the floor";
  EXPECT_GT(c.FaceWeight("Pain"), 90.0f);

  c.animator->SetBool(P::SITTING, true);  // ignored while down: Sit is reached from Idle only
  world.RunFor(0.5);
  EXPECT_EQ(State(c), "Fall");
}

// Global because the entry's lambda captures nothing; set to zero right before the run that is
// counted.
int g_footsteps = 0;
class FootstepCounter : public eng::Component {
 protected:
  void Awake() override {
    DefineEntry("Footstep", [] { ++g_footsteps; });
  }
};

TEST(ControllerTest, ExtendedControllerAddsStatesAndLeavesTheSharedOneAlone) {
  eng::World world;
  // NewController gives a controller that can be extended without touching the shared one, which
  // the negative FindState index below confirms.
  auto ctrl = CharacterAnimations::NewController();
  auto spank = CharacterClip("Spank", 0.5f)
                   .Rotate(CharacterJoints::ARM_R, {{0, Vec3(0, 0, 6)}, {0.25f, Vec3(-60, 0, 40)}})
                   .Build();
  CharacterAnimations::AddTriggeredState(*ctrl, "Spank", spank);
  CharacterAnimations::AddBoolState(*ctrl, "BoyWalk", CharacterAnimations::Walk(), "BoyWalk");
  EXPECT_LT(CharacterAnimations::Controller()->FindState("Spank"), 0);

  Character c = CharacterBuilder().Controller(ctrl).Build();
  c.root->AddComponent<FootstepCounter>();
  c.animator->SetBool("BoyWalk", true);
  g_footsteps = 0;
  world.RunFor(1.25);
  EXPECT_EQ(State(c), "BoyWalk");
  EXPECT_EQ(g_footsteps, 3);  // at 0, 0.5 and 1 s of the walk
  c.animator->SetTrigger("Spank");
  // 0.2 s falls inside the 0.5 s clip, and 0.8 s more is enough for it to end and for both
  // transitions after it.
  world.RunFor(0.2);
  EXPECT_EQ(State(c), "Spank");
  world.RunFor(0.8);
  EXPECT_EQ(State(c), "BoyWalk") << "back to Idle, then on to BoyWalk while it holds";

  Character statue = CharacterBuilder().Controller(nullptr).Build("Statue");
  EXPECT_FALSE(statue.animator);
}

}  // namespace
}  // namespace mischief
