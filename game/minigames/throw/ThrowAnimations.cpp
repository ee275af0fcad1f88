/*
 * Builds in code the two animator controllers of the throw prank and the body and face clips that
 * are special to them. The thrower's three states get no transitions here, so they have to be
 * played by name, while the victim changes state through two bools. Each controller is built on
 * the first request and then shared by its callers, which is why it is handed out as const.
 */
#include "game/minigames/throw/ThrowAnimations.h"

#include "game/content/ActionClips.h"
#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterJoints.h"

namespace mischief::throwprank {

namespace {
using eng::ClipPtr;
using eng::ConditionMode;
using eng::Vec3;
namespace J = CharacterJoints;
namespace CA = CharacterAnimations;

ClipPtr CrouchIdle() {
  return CharacterClip("crouchidle", 1.6f, true)
      .Move({{0, Vec3(0, -0.12f, 0)}, {0.8f, Vec3(0, -0.14f, 0)}, {1.6f, Vec3(0, -0.12f, 0)}})
      .Rotate(J::SPINE, {{0, Vec3(14, 0, 0)}, {1.6f, Vec3(14, 0, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(-10, 0, 0)}, {0.8f, Vec3(-12, 4, 0)}, {1.6f, Vec3(-10, 0, 0)}})
      .Rotate(J::LEG_L, {{0, Vec3(-40, 0, -6)}, {1.6f, Vec3(-40, 0, -6)}})
      .Rotate(J::LEG_R, {{0, Vec3(-40, 0, 6)}, {1.6f, Vec3(-40, 0, 6)}})
      .Rotate(J::SHIN_L, {{0, Vec3(60, 0, 0)}, {1.6f, Vec3(60, 0, 0)}})
      .Rotate(J::SHIN_R, {{0, Vec3(60, 0, 0)}, {1.6f, Vec3(60, 0, 0)}})
      .Rotate(J::ARM_R,
              {{0, Vec3(-20, 0, 120)}, {0.8f, Vec3(-24, 0, 124)}, {1.6f, Vec3(-20, 0, 120)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-70, 0, 0)}, {1.6f, Vec3(-70, 0, 0)}})
      .Rotate(J::ARM_L, {{0, Vec3(-30, 0, -20)}, {1.6f, Vec3(-30, 0, -20)}})
      .Face("Smile", {{0, 70}, {1.6f, 70}})
      .Face("Angry", {{0, 30}, {1.6f, 30}})
      .Build();
}

// The spine bends from 22 to 25 degrees and back while the head swings 12 degrees to one side,
// both peaking at 1 s; the arms and the face hold still.
ClipPtr Slump() {
  return CharacterClip("Miserable", 2.0f, true)
      .Rotate(J::SPINE, {{0, Vec3(22, 0, 0)}, {1.0f, Vec3(25, 0, 0)}, {2.0f, Vec3(22, 0, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(28, 0, 0)}, {1.0f, Vec3(28, 12, 0)}, {2.0f, Vec3(28, 0, 0)}})
      .Rotate(J::ARM_L, {{0, Vec3(8, 0, -3)}, {2.0f, Vec3(8, 0, -3)}})
      .Rotate(J::ARM_R, {{0, Vec3(8, 0, 3)}, {2.0f, Vec3(8, 0, 3)}})
      .Face("Pain", {{0, 70}, {2.0f, 70}})
      .Face("EyesClosed", {{0, 30}, {2.0f, 30}})
      .Build();
}

ClipPtr Panic() {
  return CharacterClip("Panic", 0.4f, true)
      .Move({{0, Vec3(0)}, {0.2f, Vec3(0, 0.1f, 0)}, {0.4f, Vec3(0)}})
      .Rotate(J::ARM_L,
              {{0, Vec3(-10, 0, -160)}, {0.2f, Vec3(10, 0, -130)}, {0.4f, Vec3(-10, 0, -160)}})
      .Rotate(J::ARM_R,
              {{0, Vec3(10, 0, 130)}, {0.2f, Vec3(-10, 0, 160)}, {0.4f, Vec3(10, 0, 130)}})
      .Rotate(J::FOREARM_L, {{0, Vec3(-80, 0, 0)}, {0.4f, Vec3(-80, 0, 0)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-80, 0, 0)}, {0.4f, Vec3(-80, 0, 0)}})
      .Rotate(J::HEAD,
              {{0, Vec3(-12, -20, 0)}, {0.2f, Vec3(-12, 20, 0)}, {0.4f, Vec3(-12, -20, 0)}})
      .Rotate(J::LEG_L, {{0, Vec3(-20, 0, 0)}, {0.2f, Vec3(0, 0, 0)}, {0.4f, Vec3(-20, 0, 0)}})
      .Rotate(J::LEG_R, {{0, Vec3(0, 0, 0)}, {0.2f, Vec3(-20, 0, 0)}, {0.4f, Vec3(0, 0, 0)}})
      .Face("Surprised", {{0, 100}, {0.4f, 100}})
      .Face("Pain", {{0, 60}, {0.4f, 60}})
      .Build();
}

std::shared_ptr<const eng::AnimatorController> BuildThrower() {
  // Starts from the shared character controller, so these states are added to the ones it brings.
  auto c = CA::NewController();
  c->AddState("crouchidle", CrouchIdle());
  c->AddState("Dance", ActionClips::Cheer());
  c->AddState("Miserable", Slump());
  return c;
}

// Starts from an empty controller, unlike the thrower's. No transition leads out of "Panic" or
// from "Walk" back to "Idle", so clearing a bool does not bring the earlier state back.
std::shared_ptr<const eng::AnimatorController> BuildVictim() {
  auto c = std::make_shared<eng::AnimatorController>();
  c->AddState("Idle", CA::Idle());
  c->AddState("Walk", CA::Walk());
  c->AddState("Panic", Panic());
  c->AddParameter("IdleWalk", eng::AnimatorParameterType::Bool);
  c->AddParameter("Panic", eng::AnimatorParameterType::Bool);
  c->AddTransition("Idle", "Walk").When("IdleWalk", ConditionMode::If).Duration(0.2f);
  for (const char* from : {"Idle", "Walk"})
    c->AddTransition(from, "Panic").When("Panic", ConditionMode::If).Duration(0.15f);
  return c;
}
}  // namespace

std::shared_ptr<const eng::AnimatorController> ThrowerController() {
  static std::shared_ptr<const eng::AnimatorController> c = BuildThrower();
  return c;
}

std::shared_ptr<const eng::AnimatorController> VictimController() {
  static std::shared_ptr<const eng::AnimatorController> c = BuildVictim();
  return c;
}

}  // namespace mischief::throwprank
