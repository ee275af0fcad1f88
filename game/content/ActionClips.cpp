/*
 * Defines two looping clips with CharacterClip, whose Build fills in rest keys for the joints and
 * face shapes left out here. Each call makes a new clip, unlike the CharacterAnimations functions,
 * which keep theirs.
 */
#include "game/content/ActionClips.h"

#include "game/content/CharacterAnimations.h"
#include "game/content/CharacterJoints.h"

namespace mischief::ActionClips {

using eng::ClipPtr;
using eng::Vec3;
namespace J = CharacterJoints;

// Both arms up, bouncing, laughing; loops for as long as the level shows the win.
ClipPtr Cheer() {
  // Each curve ends on the value it starts with, so the loop has no jump. Arm angles are mirrored
  // by the sign of z: -150 on the left and 150 on the right both raise the arm. The hop peaks at
  // 0.4 s, together with the widest mouth.
  return CharacterClip("Cheer", 0.8f, true)
      .Move({{0, Vec3(0)}, {0.4f, Vec3(0, 0.12f, 0)}, {0.8f, Vec3(0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -150)}, {0.4f, Vec3(0, 0, -165)}, {0.8f, Vec3(0, 0, -150)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 150)}, {0.4f, Vec3(0, 0, 165)}, {0.8f, Vec3(0, 0, 150)}})
      .Rotate(J::FOREARM_L,
              {{0, Vec3(-10, 0, -20)}, {0.4f, Vec3(-10, 0, 10)}, {0.8f, Vec3(-10, 0, -20)}})
      .Rotate(J::FOREARM_R,
              {{0, Vec3(-10, 0, 20)}, {0.4f, Vec3(-10, 0, -10)}, {0.8f, Vec3(-10, 0, 20)}})
      .Rotate(J::HEAD, {{0, Vec3(-8, 0, 0)}, {0.4f, Vec3(-14, 0, 0)}, {0.8f, Vec3(-8, 0, 0)}})
      .Face("Smile", {{0, 100}, {0.8f, 100}})
      .Face("A", {{0, 50}, {0.4f, 90}, {0.8f, 50}})
      .Build();
}

// Fists clenched, leaning in, shaking the head: a held glare.
ClipPtr AngryHold() {
  // The head makes two full swings of 8 degrees either way in each 1.2 s loop, while the spine
  // leans in once.
  return CharacterClip("AngryHold", 1.2f, true)
      .Rotate(J::SPINE, {{0, Vec3(6, 0, 0)}, {0.6f, Vec3(8, 0, 0)}, {1.2f, Vec3(6, 0, 0)}})
      .Rotate(J::HEAD, {{0, Vec3(4, -8, 0)},
                        {0.3f, Vec3(4, 8, 0)},
                        {0.6f, Vec3(4, -8, 0)},
                        {0.9f, Vec3(4, 8, 0)},
                        {1.2f, Vec3(4, -8, 0)}})
      .Rotate(J::ARM_L, {{0, Vec3(0, 0, -28)}, {1.2f, Vec3(0, 0, -28)}})
      .Rotate(J::ARM_R, {{0, Vec3(0, 0, 28)}, {1.2f, Vec3(0, 0, 28)}})
      .Rotate(J::FOREARM_L,
              {{0, Vec3(-65, 0, 0)}, {0.6f, Vec3(-75, 0, 0)}, {1.2f, Vec3(-65, 0, 0)}})
      .Rotate(J::FOREARM_R,
              {{0, Vec3(-65, 0, 0)}, {0.6f, Vec3(-75, 0, 0)}, {1.2f, Vec3(-65, 0, 0)}})
      .Face("Angry", {{0, 100}, {1.2f, 100}})
      .Build();
}

}  // namespace mischief::ActionClips
