/*
 * Defines the keyframed clips for both characters of the shuffle stage and wires them into two
 * state machines driven by bools. Each clip ends on the pose it starts with, so its loop shows no
 * jump. The prankster extends the shared character controller and can go from waiting straight to
 * either outcome, while the victim has a controller of its own in which both outcomes lie behind
 * the eating state. Each controller is built on first request and shared by later callers.
 */
#include "game/minigames/shuffle/ShuffleAnimations.h"

#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterJoints.h"

namespace mischief::shuffle {

namespace {
using eng::ClipPtr;
using eng::ConditionMode;
using eng::Vec3;
namespace J = CharacterJoints;
namespace CA = CharacterAnimations;

ClipPtr PhoneLook() {
  return CharacterClip("Phone", 2.4f, true)
      .Rotate(J::ARM_R, {{0, Vec3(-35, 0, 14)}, {1.2f, Vec3(-38, 0, 14)}, {2.4f, Vec3(-35, 0, 14)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-95, 0, 0)}, {2.4f, Vec3(-95, 0, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(22, 0, 0)}, {1.2f, Vec3(24, 6, 0)}, {2.4f, Vec3(22, 0, 0)}})
      .Rotate(J::SPINE, {{0, Vec3(4, 0, 0)}, {2.4f, Vec3(4, 0, 0)}})
      .Face("Smile", {{0, 30}, {2.4f, 30}})
      .Build();
}

// The mouth opens twice in each 0.8 s pass (70 at 0.2 s, 60 at 0.6 s) while the head nods once,
// which reads as chewing. The raised right arm barely moves, by 4 degrees, so the hand stays near
// the mouth.
ClipPtr EatClip() {
  return CharacterClip("Eat", 0.8f, true)
      .Rotate(J::ARM_R,
              {{0, Vec3(-70, 0, -12)}, {0.4f, Vec3(-74, 0, -12)}, {0.8f, Vec3(-70, 0, -12)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-125, 0, 0)}, {0.8f, Vec3(-125, 0, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(-4, 0, 0)}, {0.4f, Vec3(2, 0, 0)}, {0.8f, Vec3(-4, 0, 0)}})
      .Face("A", {{0, 10}, {0.2f, 70}, {0.4f, 10}, {0.6f, 60}, {0.8f, 10}})
      .Build();
}

// The right arm is held at one pose because that hand carries the box by now; the joy is shown by
// the left arm, the head and a 3 cm bob.
ClipPtr Enjoy() {
  return CharacterClip("Enjoy", 1.0f, true)
      .Move({{0, Vec3(0)}, {0.5f, Vec3(0, 0.03f, 0)}, {1.0f, Vec3(0)}})
      .Rotate(J::ARM_R, {{0, Vec3(-45, 0, 16)}, {1.0f, Vec3(-45, 0, 16)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-85, 0, 0)}, {1.0f, Vec3(-85, 0, 0)}})
      .Rotate(J::ARM_L,
              {{0, Vec3(-20, 0, -30)}, {0.5f, Vec3(-25, 0, -40)}, {1.0f, Vec3(-20, 0, -30)}})
      .Rotate(J::HEAD, {{0, Vec3(-6, -8, 0)}, {0.5f, Vec3(-6, 8, 0)}, {1.0f, Vec3(-6, -8, 0)}})
      .Face("Smile", {{0, 100}, {1.0f, 100}})
      .Face("EyesClosed", {{0, 60}, {1.0f, 60}})
      .Build();
}

// The arms run half a cycle apart: at 0 s the left one is at x -20 and the right one at 20, and at
// 0.25 s they have changed over. Keep the two tracks opposed when retiming, or the flailing turns
// into a symmetric wave.
ClipPtr Panic() {
  return CharacterClip("Panic", 0.5f, true)
      .Move({{0, Vec3(0)}, {0.25f, Vec3(0, 0.08f, 0)}, {0.5f, Vec3(0)}})
      .Rotate(J::ARM_L,
              {{0, Vec3(-20, 0, -150)}, {0.25f, Vec3(20, 0, -120)}, {0.5f, Vec3(-20, 0, -150)}})
      .Rotate(J::ARM_R,
              {{0, Vec3(20, 0, 120)}, {0.25f, Vec3(-20, 0, 150)}, {0.5f, Vec3(20, 0, 120)}})
      .Rotate(J::FOREARM_L,
              {{0, Vec3(-30, 0, 0)}, {0.25f, Vec3(-60, 0, 0)}, {0.5f, Vec3(-30, 0, 0)}})
      .Rotate(J::FOREARM_R,
              {{0, Vec3(-60, 0, 0)}, {0.25f, Vec3(-30, 0, 0)}, {0.5f, Vec3(-60, 0, 0)}})
      .Rotate(J::HEAD,
              {{0, Vec3(-10, -18, 0)}, {0.25f, Vec3(-10, 18, 0)}, {0.5f, Vec3(-10, -18, 0)}})
      .Face("Surprised", {{0, 100}, {0.5f, 100}})
      .Face("Pain", {{0, 70}, {0.5f, 70}})
      .Build();
}

// The upper arms trade places, the left going from -35 to -40 while the right goes from -40 to
// -35, so the hands slide against each other. The forearms stay turned inward by 35 degrees to
// keep them together.
ClipPtr RubHands() {
  return CharacterClip("RubHands", 0.6f, true)
      .Rotate(J::SPINE, {{0, Vec3(10, 0, 0)}, {0.6f, Vec3(10, 0, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(-8, 0, 0)}, {0.6f, Vec3(-8, 0, 0)}})
      .Rotate(J::ARM_L,
              {{0, Vec3(-35, 0, -12)}, {0.3f, Vec3(-40, 0, -8)}, {0.6f, Vec3(-35, 0, -12)}})
      .Rotate(J::ARM_R, {{0, Vec3(-40, 0, 8)}, {0.3f, Vec3(-35, 0, 12)}, {0.6f, Vec3(-40, 0, 8)}})
      .Rotate(J::FOREARM_L, {{0, Vec3(-85, 0, -35)}, {0.6f, Vec3(-85, 0, -35)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-85, 0, 35)}, {0.6f, Vec3(-85, 0, 35)}})
      .Face("Smile", {{0, 80}, {0.6f, 80}})
      .Face("Angry", {{0, 25}, {0.6f, 25}})
      .Build();
}

ClipPtr Cheer() {
  return CharacterClip("Dance", 0.8f, true)
      .Move({{0, Vec3(0)}, {0.4f, Vec3(0, 0.12f, 0)}, {0.8f, Vec3(0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -150)}, {0.4f, Vec3(0, 0, -165)}, {0.8f, Vec3(0, 0, -150)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 150)}, {0.4f, Vec3(0, 0, 165)}, {0.8f, Vec3(0, 0, 150)}})
      .Rotate(J::HEAD, {{0, Vec3(-8, 0, 0)}, {0.4f, Vec3(-14, 0, 0)}, {0.8f, Vec3(-8, 0, 0)}})
      .Face("Smile", {{0, 100}, {0.8f, 100}})
      .Face("A", {{0, 50}, {0.4f, 90}, {0.8f, 50}})
      .Build();
}

ClipPtr Slump() {
  return CharacterClip("Miserable", 2.0f, true)
      .Rotate(J::SPINE, {{0, Vec3(18, 0, 0)}, {1.0f, Vec3(20, 0, 0)}, {2.0f, Vec3(18, 0, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(25, 0, 0)}, {1.0f, Vec3(25, -10, 0)}, {2.0f, Vec3(25, 0, 0)}})
      .Rotate(J::ARM_L, {{0, Vec3(6, 0, -4)}, {2.0f, Vec3(6, 0, -4)}})
      .Rotate(J::ARM_R, {{0, Vec3(6, 0, 4)}, {2.0f, Vec3(6, 0, 4)}})
      .Face("Pain", {{0, 60}, {2.0f, 60}})
      .Face("EyesClosed", {{0, 40}, {2.0f, 40}})
      .Build();
}

// Adds the parameter unless the controller already has one of that name, so it can be used on a
// controller that arrives with parameters of its own.
void AddBool(eng::AnimatorController& c, const char* name) {
  if (c.FindParameter(name) < 0) c.AddParameter(name, eng::AnimatorParameterType::Bool);
}

std::shared_ptr<const eng::AnimatorController> BuildPrankster() {
  auto c = CA::NewController();
  CA::AddBoolState(*c, "Start", RubHands(), "Start", "Idle", 0.25f);
  c->AddState("Dance", Cheer());
  c->AddState("Miserable", Slump());
  AddBool(*c, "Dance");
  AddBool(*c, "Miserable");
  // The outcome may arrive while the prankster still rubs its hands, so both waiting states need
  // the way out. No transition added here leaves Dance or Miserable.
  for (const char* from : {"Idle", "Start"}) {
    c->AddTransition(from, "Dance").When("Dance", ConditionMode::If).Duration(0.2f);
    c->AddTransition(from, "Miserable").When("Miserable", ConditionMode::If).Duration(0.3f);
  }
  return c;
}

std::shared_ptr<const eng::AnimatorController> BuildVictim() {
  auto c = std::make_shared<eng::AnimatorController>();
  // Phone is added first and no default state is named; the victim has to begin in this state.
  c->AddState("Phone", PhoneLook());
  c->AddState("Idle", CA::Idle());
  c->AddState("Eat", EatClip());
  c->AddState("Smile", Enjoy());
  c->AddState("Panic", Panic());
  for (const char* p : {"Idle", "Eat", "Smile", "Panic"}) AddBool(*c, p);
  c->AddTransition("Phone", "Idle").When("Idle", ConditionMode::If).Duration(0.3f);
  // Eat can be entered with or without the turn to the boxes, but Smile and Panic are reached from
  // Eat alone. Setting either of those while the victim is still in Idle changes nothing until Eat
  // has been entered.
  for (const char* from : {"Phone", "Idle"})
    c->AddTransition(from, "Eat").When("Eat", ConditionMode::If).Duration(0.3f);
  c->AddTransition("Eat", "Smile").When("Smile", ConditionMode::If).Duration(0.3f);
  // Half the blend time of Smile, so the fright comes as a jolt.
  c->AddTransition("Eat", "Panic").When("Panic", ConditionMode::If).Duration(0.15f);
  return c;
}
}  // namespace

// The local static is initialised once, on the first call, and every caller gets the same
// controller. It is handed out as const, since a change would reach each character that uses it.
std::shared_ptr<const eng::AnimatorController> PranksterController() {
  static std::shared_ptr<const eng::AnimatorController> c = BuildPrankster();
  return c;
}

std::shared_ptr<const eng::AnimatorController> VictimController() {
  static std::shared_ptr<const eng::AnimatorController> c = BuildVictim();
  return c;
}

}  // namespace mischief::shuffle
