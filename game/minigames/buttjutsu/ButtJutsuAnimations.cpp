/*
 * Builds the prank's clips from keyframes and joins them into one animator controller. The poses
 * are shared constants, so a one-shot clip ends on the values its hold clip starts from and the
 * change between them shows no jump. Build wires the clips to the names in ButtJutsuParams, and
 * ButtJutsuController hands out the single result.
 */
#include "game/minigames/buttjutsu/ButtJutsuAnimations.h"

#include "game/content/ActionClips.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterJoints.h"

namespace mischief::buttjutsu {

namespace {
using eng::ClipPtr;
using eng::Vec3;
namespace J = CharacterJoints;
namespace P = ButtJutsuParams;

// Bent forward at the waist, the right hand down by the toes, looking at the coin.
const Vec3 BENT_SPINE(82, 0, 0);
// Turned against the spine's 82 degrees, so the head lifts out of the fold instead of following it
// down.
const Vec3 BENT_HEAD(-40, 0, 0);
const Vec3 REACH_ARM_R(-78, 0, 10);
const Vec3 REACH_ARM_L(-60, 0, -14);

// The last key of each track is repeated by BentHold as its first; change an end value here and
// the hold must change with it, or the body jerks as it takes over.
ClipPtr Bend() {
  return CharacterClip("Butt", 0.5f)
      .Rotate(J::SPINE, {{0, Vec3(0)}, {0.5f, BENT_SPINE}})
      .Rotate(J::HEAD, {{0, Vec3(0)}, {0.5f, BENT_HEAD}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)}, {0.5f, REACH_ARM_R}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)}, {0.5f, REACH_ARM_L}})
      .Rotate(J::SHIN_L, {{0, Vec3(0)}, {0.5f, Vec3(8, 0, 0)}})
      .Rotate(J::SHIN_R, {{0, Vec3(0)}, {0.5f, Vec3(8, 0, 0)}})
      .Move({{0, Vec3(0)}, {0.5f, Vec3(0, -0.02f, -0.06f)}})
      .Face("Smile", {{0, 0}, {0.5f, 60}})
      .Build();
}

// Still bent, the fingers fishing for the coin.
ClipPtr BentHold() {
  // Every track ends on the value it began with, so the loop wraps without a jump. Only the spine
  // and the right arm move: the arm lifts by 6 degrees twice per cycle, swaying 4 degrees to one
  // side at 0.3 s and to the other at 0.9 s.
  return CharacterClip("ButtHold", 1.2f, true)
      .Rotate(J::SPINE, {{0, BENT_SPINE}, {0.6f, BENT_SPINE + Vec3(3, 0, 0)}, {1.2f, BENT_SPINE}})
      .Rotate(J::HEAD, {{0, BENT_HEAD}, {1.2f, BENT_HEAD}})
      .Rotate(J::ARM_R, {{0, REACH_ARM_R},
                         {0.3f, REACH_ARM_R + Vec3(-6, 0, 4)},
                         {0.6f, REACH_ARM_R},
                         {0.9f, REACH_ARM_R + Vec3(-6, 0, -4)},
                         {1.2f, REACH_ARM_R}})
      .Rotate(J::ARM_L, {{0, REACH_ARM_L}, {1.2f, REACH_ARM_L}})
      .Rotate(J::SHIN_L, {{0, Vec3(8, 0, 0)}, {1.2f, Vec3(8, 0, 0)}})
      .Rotate(J::SHIN_R, {{0, Vec3(8, 0, 0)}, {1.2f, Vec3(8, 0, 0)}})
      .Move({{0, Vec3(0, -0.02f, -0.06f)}, {1.2f, Vec3(0, -0.02f, -0.06f)}})
      .Face("Smile", {{0, 60}, {1.2f, 60}})
      .Build();
}

// The crouched stance: knees bent, leaning in, both hands clasped forward, grinning.
const Vec3 STANCE_LEG(-38, 0, 0);
const Vec3 STANCE_SHIN(55, 0, 0);
// Cancels the bend above it: -38 for the leg, +55 for the shin and -17 here add up to 0, which
// keeps the sole level. Changing one of the three tilts the foot.
const Vec3 STANCE_FOOT(-17, 0, 0);
const Vec3 STANCE_SPINE(22, 0, 0);
// The arms mirror each other through the sign of z, which brings the hands together in front.
const Vec3 STANCE_ARM_R(-62, 0, -24);
const Vec3 STANCE_ARM_L(-62, 0, 24);
const Vec3 STANCE_FOREARM(-35, 0, 0);
// Lowers the body to suit the bent knees; without it the feet would lift off the ground.
const Vec3 STANCE_DROP(0, -0.09f, 0);

// Each track is already in the stance at time 0, so the way down from standing is left to the
// state change. Only the height moves, dipping from -0.09 to -0.11 at half time and back, which
// makes the bob.
ClipPtr Stance() {
  return CharacterClip("PreJutsu", 1.0f, true)
      .Move({{0, STANCE_DROP}, {0.5f, STANCE_DROP + Vec3(0, -0.02f, 0)}, {1.0f, STANCE_DROP}})
      .Rotate(J::LEG_L, {{0, STANCE_LEG}, {1.0f, STANCE_LEG}})
      .Rotate(J::LEG_R, {{0, STANCE_LEG}, {1.0f, STANCE_LEG}})
      .Rotate(J::SHIN_L, {{0, STANCE_SHIN}, {1.0f, STANCE_SHIN}})
      .Rotate(J::SHIN_R, {{0, STANCE_SHIN}, {1.0f, STANCE_SHIN}})
      .Rotate(J::FOOT_L, {{0, STANCE_FOOT}, {1.0f, STANCE_FOOT}})
      .Rotate(J::FOOT_R, {{0, STANCE_FOOT}, {1.0f, STANCE_FOOT}})
      .Rotate(J::SPINE, {{0, STANCE_SPINE}, {1.0f, STANCE_SPINE}})
      .Rotate(J::HEAD, {{0, Vec3(-18, 0, 0)}, {1.0f, Vec3(-18, 0, 0)}})
      .Rotate(J::ARM_R, {{0, STANCE_ARM_R}, {1.0f, STANCE_ARM_R}})
      .Rotate(J::ARM_L, {{0, STANCE_ARM_L}, {1.0f, STANCE_ARM_L}})
      .Rotate(J::FOREARM_R, {{0, STANCE_FOREARM}, {1.0f, STANCE_FOREARM}})
      .Rotate(J::FOREARM_L, {{0, STANCE_FOREARM}, {1.0f, STANCE_FOREARM}})
      .Face("Smile", {{0, 100}, {1.0f, 100}})
      .Build();
}

// From the stance: a short draw back, then a lunge with both arms thrust straight ahead.
const Vec3 LUNGE_DROP(0, -0.06f, 0.22f);
const Vec3 LUNGE_SPINE(28, 0, 0);
const Vec3 LUNGE_ARM_R(-80, 0, -8);
const Vec3 LUNGE_ARM_L(-80, 0, 8);
// The right leg steps forward with its knee bent while the left trails behind, nearly straight.
const Vec3 LUNGE_LEG_R(-55, 0, 0);
const Vec3 LUNGE_SHIN_R(50, 0, 0);
const Vec3 LUNGE_LEG_L(10, 0, 0);
const Vec3 LUNGE_SHIN_L(20, 0, 0);

// Three phases: drawing back until 0.2 s, the thrust until 0.32 s, then the pose held to 0.5 s.
// The thrust covers 0.3 units in 0.12 s (z from -0.08 to 0.22), which gives it its snap. The legs
// have no key at 0.2 s, so they swing steadily from stance to lunge while the upper body winds up.
// The first keys match the stance.
ClipPtr Lunge() {
  return CharacterClip("Jutsu", 0.5f)
      .Move({{0, STANCE_DROP},
             {0.2f, STANCE_DROP + Vec3(0, 0, -0.08f)},
             {0.32f, LUNGE_DROP},
             {0.5f, LUNGE_DROP}})
      .Rotate(J::SPINE,
              {{0, STANCE_SPINE}, {0.2f, Vec3(8, 0, 0)}, {0.32f, LUNGE_SPINE}, {0.5f, LUNGE_SPINE}})
      .Rotate(
          J::ARM_R,
          {{0, STANCE_ARM_R}, {0.2f, Vec3(-30, 0, -30)}, {0.32f, LUNGE_ARM_R}, {0.5f, LUNGE_ARM_R}})
      .Rotate(
          J::ARM_L,
          {{0, STANCE_ARM_L}, {0.2f, Vec3(-30, 0, 30)}, {0.32f, LUNGE_ARM_L}, {0.5f, LUNGE_ARM_L}})
      .Rotate(J::FOREARM_R,
              {{0, STANCE_FOREARM}, {0.2f, Vec3(-70, 0, 0)}, {0.32f, Vec3(0)}, {0.5f, Vec3(0)}})
      .Rotate(J::FOREARM_L,
              {{0, STANCE_FOREARM}, {0.2f, Vec3(-70, 0, 0)}, {0.32f, Vec3(0)}, {0.5f, Vec3(0)}})
      .Rotate(J::LEG_R, {{0, STANCE_LEG}, {0.32f, LUNGE_LEG_R}, {0.5f, LUNGE_LEG_R}})
      .Rotate(J::SHIN_R, {{0, STANCE_SHIN}, {0.32f, LUNGE_SHIN_R}, {0.5f, LUNGE_SHIN_R}})
      .Rotate(J::LEG_L, {{0, STANCE_LEG}, {0.32f, LUNGE_LEG_L}, {0.5f, LUNGE_LEG_L}})
      .Rotate(J::SHIN_L, {{0, STANCE_SHIN}, {0.32f, LUNGE_SHIN_L}, {0.5f, LUNGE_SHIN_L}})
      .Rotate(J::HEAD, {{0, Vec3(-18, 0, 0)}, {0.5f, Vec3(-20, 0, 0)}})
      .Face("Smile", {{0, 100}, {0.5f, 60}})
      .Face("A", {{0, 0}, {0.25f, 0}, {0.32f, 100}, {0.5f, 90}})
      .Build();
}

// A still pose: both keys of each track are equal, and they repeat the last keys of Lunge,
// including the head at -20, the smile at 60 and the open mouth at 90.
ClipPtr LungeHold() {
  return CharacterClip("JutsuHold", 1.0f, true)
      .Move({{0, LUNGE_DROP}, {1.0f, LUNGE_DROP}})
      .Rotate(J::SPINE, {{0, LUNGE_SPINE}, {1.0f, LUNGE_SPINE}})
      .Rotate(J::ARM_R, {{0, LUNGE_ARM_R}, {1.0f, LUNGE_ARM_R}})
      .Rotate(J::ARM_L, {{0, LUNGE_ARM_L}, {1.0f, LUNGE_ARM_L}})
      .Rotate(J::LEG_R, {{0, LUNGE_LEG_R}, {1.0f, LUNGE_LEG_R}})
      .Rotate(J::SHIN_R, {{0, LUNGE_SHIN_R}, {1.0f, LUNGE_SHIN_R}})
      .Rotate(J::LEG_L, {{0, LUNGE_LEG_L}, {1.0f, LUNGE_LEG_L}})
      .Rotate(J::SHIN_L, {{0, LUNGE_SHIN_L}, {1.0f, LUNGE_SHIN_L}})
      .Rotate(J::HEAD, {{0, Vec3(-20, 0, 0)}, {1.0f, Vec3(-20, 0, 0)}})
      .Face("Smile", {{0, 60}, {1.0f, 60}})
      .Face("A", {{0, 90}, {1.0f, 90}})
      .Build();
}

std::shared_ptr<const eng::AnimatorController> Build() {
  namespace CA = CharacterAnimations;
  auto c = CA::NewController();
  c->AddState("ButtHold", BentHold());
  c->AddState("JutsuHold", LungeHold());
  // The last argument names the state that follows: the bend goes on to ButtHold and the lunge to
  // JutsuHold. PreJutsu needs none, as its own clip loops.
  CA::AddTriggeredState(*c, P::BUTT, Bend(), {}, 0.2f, "ButtHold");
  CA::AddTriggeredState(*c, P::PRE_JUTSU, Stance(), {}, 0.3f, "");
  CA::AddTriggeredState(*c, P::JUTSU, Lunge(), {}, 0.05f, "JutsuHold");
  CA::AddTriggeredState(*c, P::WIN, ActionClips::Cheer(), {}, 0.2f, "");
  return c;
}
}  // namespace

// Built on the first call and kept for the rest of the run; callers share one controller, which is
// const so that none can alter it for the others.
std::shared_ptr<const eng::AnimatorController> ButtJutsuController() {
  static std::shared_ptr<const eng::AnimatorController> controller = Build();
  return controller;
}

}  // namespace mischief::buttjutsu
