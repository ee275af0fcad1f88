/*
 * Defines the keyframed clips of the prankster, who strikes with a prop, and of the victim, who is
 * struck, and wires each set into its own controller. The one-shot clips are keyed to fit the
 * loops around them: the swing leaves from and returns to the ready pose, and the hit settles
 * close to the dazed one. Triggers start the strike, the cheer and the hit, while a bool switches
 * the victim between standing and walking. Each controller is built once, on first request, and
 * shared.
 */
#include "game/minigames/smashhead/SmashHeadAnimations.h"

#include "game/content/ActionClips.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterJoints.h"

namespace mischief::smashhead {

namespace {
using eng::ClipPtr;
using eng::ConditionMode;
using eng::Vec3;
namespace J = CharacterJoints;
namespace P = SmashHeadParams;

// The prop raised over the right shoulder, the forearm bent back.
const Vec3 RAISED_ARM(-160, 0, 12);
// Shared by the ready loop and the swing, as is the arm pose above it, so that a change to the
// raised pose reaches both clips and they still join.
const Vec3 RAISED_FOREARM(-50, 0, 0);
// The strike: the arm straight out in front and a little to the right, the prop going on
// along it.
const Vec3 STRIKE_ARM(-98, 0, 16);
const Vec3 STRIKE_FOREARM(-5, 0, 0);

// The arm with the prop drifts by 6 degrees and the body sinks by 1.5 cm halfway through, enough
// to look alive without leaving the raised pose that the swing starts from.
ClipPtr Ready() {
  return CharacterClip("Ready", 1.6f, true)
      .Rotate(J::ARM_R, {{0, RAISED_ARM}, {0.8f, RAISED_ARM + Vec3(-6, 0, 0)}, {1.6f, RAISED_ARM}})
      .Rotate(J::FOREARM_R, {{0, RAISED_FOREARM}, {1.6f, RAISED_FOREARM}})
      .Rotate(J::ARM_L, {{0, Vec3(-20, 0, -20)}, {1.6f, Vec3(-20, 0, -20)}})
      .Rotate(J::FOREARM_L, {{0, Vec3(-60, 0, 0)}, {1.6f, Vec3(-60, 0, 0)}})
      .Rotate(J::SPINE, {{0, Vec3(-4, 8, 0)}, {0.8f, Vec3(-4, 5, 0)}, {1.6f, Vec3(-4, 8, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(12, -10, 0)}, {1.6f, Vec3(12, -10, 0)}})
      .Move({{0, Vec3(0)}, {0.8f, Vec3(0, -0.015f, 0)}, {1.6f, Vec3(0)}})
      .Face("Smile", {{0, 80}, {1.6f, 80}})
      .Build();
}

// The arm first winds back, from -160 to -175 at 0.08 s, then drops to -98 by 0.2 s: 77 degrees in
// 0.12 s. It holds there until 0.38 s so that the blow can be read, and is back in the ready pose
// at 0.7 s. Whatever is timed to the contact should follow the 0.2 s key.
ClipPtr Swing() {
  return CharacterClip("Swing", 0.7f)
      .Rotate(J::ARM_R, {{0, RAISED_ARM},
                         {0.08f, RAISED_ARM + Vec3(-15, 0, 0)},
                         {0.2f, STRIKE_ARM},
                         {0.38f, STRIKE_ARM},
                         {0.7f, RAISED_ARM}})
      .Rotate(J::FOREARM_R, {{0, RAISED_FOREARM},
                             {0.08f, RAISED_FOREARM + Vec3(-20, 0, 0)},
                             {0.2f, STRIKE_FOREARM},
                             {0.38f, STRIKE_FOREARM},
                             {0.7f, RAISED_FOREARM}})
      .Rotate(J::SPINE, {{0, Vec3(-4, 8, 0)},
                         {0.08f, Vec3(-10, 10, 0)},
                         {0.2f, Vec3(22, 14, 0)},
                         {0.38f, Vec3(20, 14, 0)},
                         {0.7f, Vec3(-4, 8, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(12, -10, 0)}, {0.2f, Vec3(10, -14, 0)}, {0.7f, Vec3(12, -10, 0)}})
      .Rotate(J::ARM_L,
              {{0, Vec3(-20, 0, -20)}, {0.2f, Vec3(10, 0, -30)}, {0.7f, Vec3(-20, 0, -20)}})
      .Rotate(J::FOREARM_L, {{0, Vec3(-60, 0, 0)}, {0.7f, Vec3(-60, 0, 0)}})
      .Face("Smile", {{0, 80}, {0.7f, 80}})
      .Face("A", {{0, 0}, {0.15f, 90}, {0.4f, 60}, {0.7f, 0}})
      .Build();
}

// Cheering with the prop still in the right hand.
ClipPtr Cheer() {
  // The left arm is thrown up from the side while the right one goes up from the front, because it
  // has the prop to carry.
  return CharacterClip("Cheer", 0.8f, true)
      .Move({{0, Vec3(0)}, {0.4f, Vec3(0, 0.1f, 0)}, {0.8f, Vec3(0)}})
      .Rotate(J::ARM_R,
              {{0, Vec3(-170, 0, 20)}, {0.4f, Vec3(-180, 0, 30)}, {0.8f, Vec3(-170, 0, 20)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-10, 0, 0)}, {0.8f, Vec3(-10, 0, 0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -150)}, {0.4f, Vec3(0, 0, -165)}, {0.8f, Vec3(0, 0, -150)}})
      .Rotate(J::FOREARM_L,
              {{0, Vec3(-10, 0, -20)}, {0.4f, Vec3(-10, 0, 10)}, {0.8f, Vec3(-10, 0, -20)}})
      .Rotate(J::HEAD, {{0, Vec3(-8, 0, 0)}, {0.4f, Vec3(-14, 0, 0)}, {0.8f, Vec3(-8, 0, 0)}})
      .Face("Smile", {{0, 100}, {0.8f, 100}})
      .Face("A", {{0, 50}, {0.4f, 90}, {0.8f, 50}})
      .Build();
}

// Knees buckling, head pushed down, eyes squeezed shut.
ClipPtr Bonk() {
  // The blow lands at 0.08 s, where the body drops by 16 cm and the knees bend most. From there it
  // eases to the height, knees and arms with which the dazed loop begins, for example shins at 30
  // and arms at -10 and 30, so the change of state hardly shows. Edit the last keys together with
  // that loop.
  return CharacterClip("Hit", 0.5f)
      .Move({{0, Vec3(0)},
             {0.08f, Vec3(0, -0.16f, 0)},
             {0.3f, Vec3(0, -0.08f, 0)},
             {0.5f, Vec3(0, -0.06f, 0)}})
      .Rotate(J::LEG_L, {{0, Vec3(0)}, {0.08f, Vec3(-30, 0, 0)}, {0.5f, Vec3(-15, 0, 0)}})
      .Rotate(J::LEG_R, {{0, Vec3(0)}, {0.08f, Vec3(-30, 0, 0)}, {0.5f, Vec3(-15, 0, 0)}})
      .Rotate(J::SHIN_L, {{0, Vec3(0)}, {0.08f, Vec3(55, 0, 0)}, {0.5f, Vec3(30, 0, 0)}})
      .Rotate(J::SHIN_R, {{0, Vec3(0)}, {0.08f, Vec3(55, 0, 0)}, {0.5f, Vec3(30, 0, 0)}})
      .Rotate(J::SPINE, {{0, Vec3(0)}, {0.08f, Vec3(18, 0, 0)}, {0.5f, Vec3(8, 0, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(0)}, {0.08f, Vec3(25, 0, 0)}, {0.5f, Vec3(8, 0, 8)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -6)}, {0.1f, Vec3(-20, 0, -45)}, {0.5f, Vec3(-10, 0, -30)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 6)}, {0.1f, Vec3(-20, 0, 45)}, {0.5f, Vec3(-10, 0, 30)}})
      .Face("EyesClosed", {{0, 0}, {0.06f, 100}, {0.5f, 80}})
      .Face("Pain", {{0, 0}, {0.06f, 100}, {0.5f, 70}})
      .Build();
}

// Dazed: swaying on bent knees, the head lolling.
ClipPtr Dazed() {
  // The legs and the lowered body stay fixed while spine and head tilt the same way at once, to 6
  // and 12 degrees on one side and then on the other. The eyes open furthest in mid-sway, from 60
  // closed to 20.
  return CharacterClip("Dazed", 1.4f, true)
      .Move({{0, Vec3(0, -0.06f, 0)}, {1.4f, Vec3(0, -0.06f, 0)}})
      .Rotate(J::LEG_L, {{0, Vec3(-15, 0, 0)}, {1.4f, Vec3(-15, 0, 0)}})
      .Rotate(J::LEG_R, {{0, Vec3(-15, 0, 0)}, {1.4f, Vec3(-15, 0, 0)}})
      .Rotate(J::SHIN_L, {{0, Vec3(30, 0, 0)}, {1.4f, Vec3(30, 0, 0)}})
      .Rotate(J::SHIN_R, {{0, Vec3(30, 0, 0)}, {1.4f, Vec3(30, 0, 0)}})
      .Rotate(J::SPINE, {{0, Vec3(8, 0, 6)}, {0.7f, Vec3(8, 0, -6)}, {1.4f, Vec3(8, 0, 6)}})
      .Rotate(J::HEAD, {{0, Vec3(8, 0, 12)}, {0.7f, Vec3(8, 0, -12)}, {1.4f, Vec3(8, 0, 12)}})
      .Rotate(J::ARM_L, {{0, Vec3(-10, 0, -30)}, {1.4f, Vec3(-10, 0, -30)}})
      .Rotate(J::ARM_R, {{0, Vec3(-10, 0, 30)}, {1.4f, Vec3(-10, 0, 30)}})
      .Face("EyesClosed", {{0, 60}, {0.7f, 20}, {1.4f, 60}})
      .Face("Pain", {{0, 60}, {1.4f, 60}})
      .Face("A", {{0, 30}, {1.4f, 30}})
      .Build();
}

// Three states: the ready loop, the strike that leads back to it, and the cheer. The ready state
// is added first because the strike names it as its follower.
std::shared_ptr<const eng::AnimatorController> BuildPrankster() {
  namespace CA = CharacterAnimations;
  // A controller of its own: the shared one's Hit trigger is a recoil, tested before any added.
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("Ready", Ready());
  c->defaultState = "Ready";
  // The blend is kept to 0.04 s because the wind-up peaks at 0.08 s; a longer one would swallow
  // it. The cheer below has no such early key and can take 0.2 s.
  CA::AddTriggeredState(*c, P::HIT, Swing(), {}, 0.04f, "Ready");
  CA::AddTriggeredState(*c, P::WIN, Cheer(), {}, 0.2f, "");
  return c;
}

// Here the hit leads to the dazed loop instead of back to standing, and no transition added here
// goes from there to Idle or Walk, so a struck victim stays dazed.
std::shared_ptr<const eng::AnimatorController> BuildVictim() {
  namespace CA = CharacterAnimations;
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("Idle", CA::Idle());
  c->defaultState = "Idle";
  c->AddState("Walk", CA::Walk());
  c->AddParameter(P::IDLE_WALK, eng::AnimatorParameterType::Bool);
  // One bool serves both directions: true starts the walk and false ends it, so whatever moves the
  // victim has to clear it on arrival.
  c->AddTransition("Idle", "Walk").When(P::IDLE_WALK, ConditionMode::If).Duration(0.2f);
  c->AddTransition("Walk", "Idle").When(P::IDLE_WALK, ConditionMode::IfNot).Duration(0.2f);
  c->AddState("Dazed", Dazed());
  // An even shorter blend than the swing's, since the knees are already at their deepest 0.08 s
  // into the clip.
  CA::AddTriggeredState(*c, P::HIT, Bonk(), {}, 0.03f, "Dazed");
  return c;
}
}  // namespace

// The first call builds the controller and later calls return the same one. It holds states and
// transitions but is const, so no user can alter it for the others.
std::shared_ptr<const eng::AnimatorController> SmashHeadPranksterController() {
  static std::shared_ptr<const eng::AnimatorController> controller = BuildPrankster();
  return controller;
}

std::shared_ptr<const eng::AnimatorController> SmashHeadVictimController() {
  static std::shared_ptr<const eng::AnimatorController> controller = BuildVictim();
  return controller;
}

}  // namespace mischief::smashhead
