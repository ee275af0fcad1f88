#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace mischief {

// Parameters of the shared character controller.
//   bools:    Walking, Running (wins over Walking), Sitting
//   triggers: Wave, Surprised, Laugh, Angry, Hit (each plays once from any state and returns to
//             Idle), Fall (from any state; lies on the floor until GetUp), GetUp
// States: Idle (default), Walk, Run, Sit, Wave, Surprised, Laugh, Angry, Hit, Fall.
// Walk and Run fire "Footstep" at each step on the animated root.
namespace CharacterParams {
inline constexpr const char* WALKING = "Walking";
inline constexpr const char* RUNNING = "Running";
inline constexpr const char* SITTING = "Sitting";
inline constexpr const char* WAVE = "Wave";
inline constexpr const char* SURPRISED = "Surprised";
inline constexpr const char* LAUGH = "Laugh";
inline constexpr const char* ANGRY = "Angry";
inline constexpr const char* HIT = "Hit";
inline constexpr const char* FALL = "Fall";
inline constexpr const char* GET_UP = "GetUp";
}  // namespace CharacterParams

// Authors a clip for the built characters. Every clip keys the whole pose (each joint's
// rotation, the Body's position and rotation, and the face shapes the clips use: Smile, A,
// Surprised, Angry, Pain, EyesClosed), holding the rest pose on whatever is not keyed, so a
// cross-fade between any two states never leaves a limb or a face where the last one put it.
// Rotations are Euler degrees in the joint's parent space. For an arm, +x swings it back and
// z raises it sideways (+z for ArmR, -z for ArmL); -x bends a forearm forward, +x bends a knee.
class CharacterClip {
 public:
  using Keys = std::initializer_list<std::pair<float, eng::Vec3>>;
  using FloatKeys = std::initializer_list<std::pair<float, float>>;

  CharacterClip(std::string name, float length, bool loop = false);
  CharacterClip& Rotate(const char* joint, Keys keys, eng::KeyEase ease = eng::KeyEase::Smooth);
  // The whole body's offset from its rest (bobs, jumps, sinking into a seat), in root space.
  CharacterClip& Move(Keys keys, eng::KeyEase ease = eng::KeyEase::Smooth);
  // A face blend shape, 0..100.
  CharacterClip& Face(const std::string& shape, FloatKeys keys,
                      eng::KeyEase ease = eng::KeyEase::Smooth);
  CharacterClip& Event(float time, std::string function);
  // Fills in the rest pose and hands the clip over (the builder is spent).
  eng::ClipPtr Build();

  // The rest rotation of a joint (arms hang 6 degrees out).
  static eng::Vec3 RestRotation(const char* joint);

 private:
  std::shared_ptr<eng::AnimationClip> clip_;
};

namespace CharacterAnimations {
eng::ClipPtr Idle();       // loop 2.4 s: breathing, a glance, one blink
eng::ClipPtr Walk();       // loop 1 s
eng::ClipPtr Run();        // loop 0.6 s
eng::ClipPtr Wave();       // 1.6 s, right hand, smiling
eng::ClipPtr Surprised();  // 1 s: a hop back, hands up
eng::ClipPtr Fall();       // 1.2 s: falls on its back and stays down
eng::ClipPtr Laugh();      // 1.6 s
eng::ClipPtr Angry();      // 1.4 s: a stomp and a head shake
eng::ClipPtr Hit();        // 0.6 s: a recoil
eng::ClipPtr Sit();        // 0.6 s into a seat, then holds (seat at CharacterSizes::SHIN+ANKLE)

// The shared controller (one instance for every character).
std::shared_ptr<const eng::AnimatorController> Controller();
// A fresh copy of it to extend: add states, parameters and transitions, then hand it to
// CharacterBuilder::Controller. Any State transitions are tested in the order added, so added
// ones come after the shared ones.
std::shared_ptr<eng::AnimatorController> NewController();

// Adds a trigger `trigger` that plays `clip` once from any state (fading in over `fade`
// seconds) and then returns to `then`. The state is named after the trigger unless given.
void AddTriggeredState(eng::AnimatorController& controller, const std::string& trigger,
                       eng::ClipPtr clip, const std::string& state = {}, float fade = 0.1f,
                       const std::string& then = "Idle");
// Adds a bool `name` that moves `from` -> state while true and back when false.
void AddBoolState(eng::AnimatorController& controller, const std::string& name, eng::ClipPtr clip,
                  const std::string& state, const std::string& from = "Idle", float fade = 0.2f);
}  // namespace CharacterAnimations

}  // namespace mischief
