/*
 * Builds the clips and animator controllers for the sprayer and the car's owner. Each clip ends on
 * the same keys it starts with, so it can repeat without a jump. The controllers tie the clips to
 * the bool parameters that the manager and the owner set, and each is built once and then shared.
 */
#include "game/minigames/graffiti/GraffitiAnimations.h"

#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterJoints.h"

namespace mischief::graffiti {
namespace {
using eng::ClipPtr;
using eng::Vec3;
namespace J = CharacterJoints;

// The can held out at the car and shaken, the other hand on the hip.
ClipPtr Write() {
  return CharacterClip("Write", 0.3f, true)
      .Rotate(J::ARM_R,
              {{0, Vec3(-75, 0, 10)}, {0.15f, Vec3(-82, 0, 14)}, {0.3f, Vec3(-75, 0, 10)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-10, 0, 0)}, {0.3f, Vec3(-10, 0, 0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -35)}, {0.3f, Vec3(0, 0, -35)}})
      .Rotate(J::FOREARM_L, {{0, Vec3(-60, 0, 0)}, {0.3f, Vec3(-60, 0, 0)}})
      .Face("Smile", {{0, 70}, {0.3f, 70}})
      .Build();
}

// The body sways to one side at 0.2 seconds and to the other at 0.6, rising both times. The arms
// swing in opposition: one is at the top of its 40 degree range while the other is at the bottom.
ClipPtr Dance() {
  return CharacterClip("Dance", 0.8f, true)
      .Move({{0, Vec3(0)},
             {0.2f, Vec3(0.06f, 0.1f, 0)},
             {0.4f, Vec3(0)},
             {0.6f, Vec3(-0.06f, 0.1f, 0)},
             {0.8f, Vec3(0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -140)}, {0.4f, Vec3(0, 0, -100)}, {0.8f, Vec3(0, 0, -140)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 100)}, {0.4f, Vec3(0, 0, 140)}, {0.8f, Vec3(0, 0, 100)}})
      .Rotate(J::SPINE, {{0, Vec3(0, -15, 0)}, {0.4f, Vec3(0, 15, 0)}, {0.8f, Vec3(0, -15, 0)}})
      .Face("Smile", {{0, 100}, {0.8f, 100}})
      .Face("A", {{0, 40}, {0.4f, 80}, {0.8f, 40}})
      .Build();
}

// Equal keys at both ends make this a held pose, with head and back bent forward.
ClipPtr Sad() {
  return CharacterClip("Sad", 1.0f, true)
      .Rotate(J::HEAD, {{0, Vec3(25, 0, 0)}, {1.0f, Vec3(25, 0, 0)}})
      .Rotate(J::SPINE, {{0, Vec3(12, 0, 0)}, {1.0f, Vec3(12, 0, 0)}})
      .Face("Pain", {{0, 80}, {1.0f, 80}})
      .Build();
}

// Glancing back over the shoulder.
ClipPtr LookBack() {
  // Only the head's tilt and the face are keyed here; the turn itself comes from
  // CarGraffitiTarget::Turn, which rotates the body and the field of view.
  return CharacterClip("LookBack", 0.4f, true)
      .Rotate(J::HEAD, {{0, Vec3(-5, 0, 0)}, {0.4f, Vec3(-5, 0, 0)}})
      .Face("Surprised", {{0, 60}, {0.4f, 60}})
      .Build();
}

// Shaking a fist at the prankster.
ClipPtr Panic() {
  return CharacterClip("Panic", 0.5f, true)
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 120)}, {0.25f, Vec3(0, 0, 150)}, {0.5f, Vec3(0, 0, 120)}})
      .Rotate(J::FOREARM_R, {{0, Vec3(-40, 0, 0)}, {0.5f, Vec3(-40, 0, 0)}})
      .Face("Angry", {{0, 100}, {0.5f, 100}})
      .Build();
}
}  // namespace

std::shared_ptr<const eng::AnimatorController> SprayerController() {
  // Built on the first call and kept for the rest of the run. Callers share one controller, so it
  // is handed out as const.
  static const std::shared_ptr<const eng::AnimatorController> c = [] {
    auto ctl = CharacterAnimations::NewController();
    // Ready is added first because the three states below refer to it by name.
    CharacterAnimations::AddBoolState(*ctl, PlayerParams::START, CharacterAnimations::Idle(),
                                      "Ready");
    CharacterAnimations::AddBoolState(*ctl, PlayerParams::WRITE, Write(), "Write", "Ready", 0.1f);
    CharacterAnimations::AddBoolState(*ctl, PlayerParams::DANCE, Dance(), "Dance", "Ready");
    CharacterAnimations::AddBoolState(*ctl, PlayerParams::SAD, Sad(), "Sad", "Ready");
    return std::shared_ptr<const eng::AnimatorController>(ctl);
  }();
  return c;
}

std::shared_ptr<const eng::AnimatorController> OwnerController() {
  static const std::shared_ptr<const eng::AnimatorController> c = [] {
    auto ctl = CharacterAnimations::NewController();
    CharacterAnimations::AddBoolState(*ctl, OwnerParams::LOOK_BACK, LookBack(), "LookBack");
    // Played when the owner catches the player, through CarGraffitiTarget::Locate.
    CharacterAnimations::AddBoolState(*ctl, OwnerParams::PANIC, Panic(), "Panic");
    return std::shared_ptr<const eng::AnimatorController>(ctl);
  }();
  return c;
}

}  // namespace mischief::graffiti
