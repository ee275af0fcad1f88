/*
 * Builds the duel's character animator: clips keyed in code become states added to a shared
 * character controller, and the result is kept for later calls. The ready stance, the throw and
 * the hold after it use the same pose constants, so they join without a jump. The end of the duel
 * is decided in Idle from two flags, so a reaction has to return to Idle before the closing pose
 * can start.
 */
#include "game/minigames/baseballfist/BaseBallFistAnimations.h"

#include "game/content/ActionClips.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterJoints.h"

namespace mischief::baseballfist {

namespace {
using eng::ClipPtr;
using eng::ConditionMode;
using eng::Vec3;
namespace J = CharacterJoints;
namespace P = BaseBallFistParams;

// The right fist cocked by the chest, the left on the hip.
const Vec3 READY_ARM_R(-40, 0, 20);
const Vec3 READY_FOREARM_R(-95, 0, 0);
// The left arm keeps these angles through Ready, Throw and ThrownHold, so no clip has to bring it
// back for the next one.
const Vec3 READY_ARM_L(-5, 0, -35);
const Vec3 READY_FOREARM_L(-70, 0, 0);
// The thrown hand: the arm straight out ahead, toward the middle.
const Vec3 THROWN_ARM_R(-88, 0, -12);
// Throw ends on the thrown pose and ThrownHold keeps it, so a change here reaches both and they
// still match.
const Vec3 THROWN_FOREARM_R(-8, 0, 0);

// The body rises 0.04 by 0.3 s and is down again at 0.6 s. First and last keys are equal in each
// track, so the loop closes without a jerk; two equal keys simply hold a joint in place.
ClipPtr Ready() {
  return CharacterClip("Ready", 0.6f, true)
      .Move({{0, Vec3(0)}, {0.3f, Vec3(0, 0.04f, 0)}, {0.6f, Vec3(0)}})
      .Rotate(J::ARM_R, {{0, READY_ARM_R}, {0.6f, READY_ARM_R}})
      .Rotate(J::FOREARM_R, {{0, READY_FOREARM_R}, {0.6f, READY_FOREARM_R}})
      .Rotate(J::ARM_L, {{0, READY_ARM_L}, {0.6f, READY_ARM_L}})
      .Rotate(J::FOREARM_L, {{0, READY_FOREARM_L}, {0.6f, READY_FOREARM_L}})
      .Rotate(J::SPINE, {{0, Vec3(6, 0, 0)}, {0.6f, Vec3(6, 0, 0)}})
      .Face("Smile", {{0, 40}, {0.6f, 40}})
      .Build();
}

// The upper arm lifts at 0.1 s and 0.3 s with a return to ready between, then reaches the thrown
// pose at 0.45 s and stays there to 0.6 s. The forearm stays bent until 0.3 s, so it opens only in
// the thrust. Rock, paper and scissor share these keys and differ only in the clip's name; no
// track here shapes the hand.
ClipPtr Throw(const char* name) {
  // Lifts the ready angle of -40 to -65 about x.
  const Vec3 up = READY_ARM_R + Vec3(-25, 0, 0);
  return CharacterClip(name, 0.6f)
      .Rotate(J::ARM_R, {{0, READY_ARM_R},
                         {0.1f, up},
                         {0.2f, READY_ARM_R},
                         {0.3f, up},
                         {0.45f, THROWN_ARM_R},
                         {0.6f, THROWN_ARM_R}})
      .Rotate(J::FOREARM_R, {{0, READY_FOREARM_R},
                             {0.3f, READY_FOREARM_R},
                             {0.45f, THROWN_FOREARM_R},
                             {0.6f, THROWN_FOREARM_R}})
      .Rotate(J::ARM_L, {{0, READY_ARM_L}, {0.6f, READY_ARM_L}})
      .Rotate(J::FOREARM_L, {{0, READY_FOREARM_L}, {0.6f, READY_FOREARM_L}})
      .Rotate(J::SPINE, {{0, Vec3(6, 0, 0)}, {0.45f, Vec3(14, -10, 0)}, {0.6f, Vec3(14, -10, 0)}})
      .Move({{0, Vec3(0)}, {0.45f, Vec3(0, -0.02f, 0.08f)}, {0.6f, Vec3(0, -0.02f, 0.08f)}})
      .Face("A", {{0, 0}, {0.4f, 0}, {0.45f, 80}, {0.6f, 50}})
      .Build();
}

// Each track holds the value Throw ends on, down to the mouth at 50, so the switch between the two
// states does not show. A change to the last keys of Throw has to be repeated here for the spine,
// the offset and the face, which are written out as numbers.
ClipPtr ThrownHold() {
  return CharacterClip("Thrown", 1.0f, true)
      .Rotate(J::ARM_R, {{0, THROWN_ARM_R}, {1.0f, THROWN_ARM_R}})
      .Rotate(J::FOREARM_R, {{0, THROWN_FOREARM_R}, {1.0f, THROWN_FOREARM_R}})
      .Rotate(J::ARM_L, {{0, READY_ARM_L}, {1.0f, READY_ARM_L}})
      .Rotate(J::FOREARM_L, {{0, READY_FOREARM_L}, {1.0f, READY_FOREARM_L}})
      .Rotate(J::SPINE, {{0, Vec3(14, -10, 0)}, {1.0f, Vec3(14, -10, 0)}})
      .Move({{0, Vec3(0, -0.02f, 0.08f)}, {1.0f, Vec3(0, -0.02f, 0.08f)}})
      .Face("A", {{0, 50}, {1.0f, 50}})
      .Build();
}

// Twice through the cheer, then back to Idle.
ClipPtr Hooray() {
  // Two hops of 0.14 peak at 0.4 s and 1.2 s, with the mouth widest at both. The arms make a
  // single slower sweep over the pair, from 150 to 165 degrees at 0.8 s and back.
  return CharacterClip("Hooray", 1.6f)
      .Move({{0, Vec3(0)},
             {0.4f, Vec3(0, 0.14f, 0)},
             {0.8f, Vec3(0)},
             {1.2f, Vec3(0, 0.14f, 0)},
             {1.6f, Vec3(0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -150)}, {0.8f, Vec3(0, 0, -165)}, {1.6f, Vec3(0, 0, -150)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 150)}, {0.8f, Vec3(0, 0, 165)}, {1.6f, Vec3(0, 0, 150)}})
      .Rotate(J::HEAD, {{0, Vec3(-10, 0, 0)}, {1.6f, Vec3(-10, 0, 0)}})
      .Face("Smile", {{0, 100}, {1.6f, 100}})
      .Face("A", {{0, 60}, {0.4f, 90}, {0.8f, 60}, {1.2f, 90}, {1.6f, 60}})
      .Build();
}

ClipPtr Sad() {
  // The slump is reached at 0.3 s and held to 1.1 s while the head turns to -12 and then to 12
  // degrees. The arms already drift back from 0.3 s on. Spine, head, offset and face all end at
  // zero, which keeps the step back to Idle small.
  return CharacterClip("Sad", 1.4f)
      .Rotate(J::SPINE,
              {{0, Vec3(0)}, {0.3f, Vec3(16, 0, 0)}, {1.1f, Vec3(16, 0, 0)}, {1.4f, Vec3(0)}})
      .Rotate(J::HEAD, {{0, Vec3(0)},
                        {0.3f, Vec3(25, 0, 0)},
                        {0.7f, Vec3(25, -12, 0)},
                        {1.1f, Vec3(25, 12, 0)},
                        {1.4f, Vec3(0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)}, {0.3f, Vec3(8, 0, -2)}, {1.4f, Vec3(0, 0, -6)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)}, {0.3f, Vec3(8, 0, 2)}, {1.4f, Vec3(0, 0, 6)}})
      .Move({{0, Vec3(0)}, {0.3f, Vec3(0, -0.03f, 0)}, {1.1f, Vec3(0, -0.03f, 0)}, {1.4f, Vec3(0)}})
      .Face("Sad", {{0, 0}, {0.3f, 100}, {1.1f, 100}, {1.4f, 0}})
      .Build();
}

// Hunched, arms crossed over the chest, knees together: caught in the underwear.
ClipPtr Shy() {
  // Only the spine and the head move, by 2 and 5 degrees and back within 1.2 s; the other tracks
  // hold still. Left and right limbs mirror each other through the sign of z.
  return CharacterClip("Shy", 1.2f, true)
      .Rotate(J::SPINE, {{0, Vec3(18, 0, 0)}, {0.6f, Vec3(20, 0, 0)}, {1.2f, Vec3(18, 0, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(15, 20, 0)}, {0.6f, Vec3(15, 25, 0)}, {1.2f, Vec3(15, 20, 0)}})
      .Rotate(J::ARM_L, {{0, Vec3(-50, 0, 30)}, {1.2f, Vec3(-50, 0, 30)}})
      .Rotate(J::ARM_R, {{0, Vec3(-50, 0, -30)}, {1.2f, Vec3(-50, 0, -30)}})
      .Rotate(J::FOREARM_L, {{0, Vec3(-100, 0, 0)}, {1.2f, Vec3(-100, 0, 0)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-100, 0, 0)}, {1.2f, Vec3(-100, 0, 0)}})
      .Rotate(J::LEG_L, {{0, Vec3(-12, 0, 6)}, {1.2f, Vec3(-12, 0, 6)}})
      .Rotate(J::LEG_R, {{0, Vec3(-12, 0, -6)}, {1.2f, Vec3(-12, 0, -6)}})
      .Rotate(J::SHIN_L, {{0, Vec3(20, 0, 0)}, {1.2f, Vec3(20, 0, 0)}})
      .Rotate(J::SHIN_R, {{0, Vec3(20, 0, 0)}, {1.2f, Vec3(20, 0, 0)}})
      .Move({{0, Vec3(0, -0.05f, 0)}, {1.2f, Vec3(0, -0.05f, 0)}})
      .Face("Surprised", {{0, 60}, {1.2f, 60}})
      .Face("Pain", {{0, 50}, {1.2f, 50}})
      .Build();
}

std::shared_ptr<const eng::AnimatorController> Build() {
  namespace CA = CharacterAnimations;
  auto c = CA::NewController();
  // The three throws below name this state as their follower, so it is added ahead of them. Build
  // adds no explicit transition out of it, as the pose is meant to last until a reaction is
  // triggered.
  c->AddState("Thrown", ThrownHold());
  // Each name is both the trigger's and the clip's, so the name the duel sends has to equal one of
  // these constants.
  for (const char* hand : {P::ROCK, P::PAPER, P::SCISSOR})
    CA::AddTriggeredState(*c, hand, Throw(hand), {}, 0.1f, "Thrown");
  // Win and Sad lead back to Idle by themselves, which is what lets the Done transitions below
  // take effect after a last reaction.
  CA::AddTriggeredState(*c, P::WIN, Hooray(), {}, 0.15f, "Idle");
  CA::AddTriggeredState(*c, P::SAD, Sad(), {}, 0.2f, "Idle");
  CA::AddBoolState(*c, P::PREPARE, Ready(), "Ready", "Idle", 0.2f);
  c->AddParameter(P::DONE, eng::AnimatorParameterType::Bool);
  c->AddParameter(P::DEFEATED, eng::AnimatorParameterType::Bool);
  c->AddState("Victory", ActionClips::Cheer());
  c->AddState("Shy", Shy());
  // Both closing transitions need Done and split on Defeated, so they cannot both hold. Defeated
  // has to be set before Done or together with it: if Idle sees Done while Defeated is still
  // false, the cheer starts, and Build adds no way from Victory to Shy.
  c->AddTransition("Idle", "Shy")
      .When(P::DONE, ConditionMode::If)
      .When(P::DEFEATED, ConditionMode::If)
      .Duration(0.3f);
  c->AddTransition("Idle", "Victory")
      .When(P::DONE, ConditionMode::If)
      .When(P::DEFEATED, ConditionMode::IfNot)
      .Duration(0.3f);
  return c;
}
}  // namespace

std::shared_ptr<const eng::AnimatorController> BaseBallFistController() {
  // Built on the first call and then shared by all callers. It is const, so one character cannot
  // change the states of another through it.
  static std::shared_ptr<const eng::AnimatorController> controller = Build();
  return controller;
}

}  // namespace mischief::baseballfist
