#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/scene/Math.h"

namespace eng {

class GameObject;

// What a track drives on its target.
enum class ChannelKind { Position, Rotation, Scale, Float };

// One animated value of one object below the animated root. `path` is relative to the root
// ("" = the root itself, "Arm/Hand" = a grandchild). Float tracks drive a named property of
// the first Animatable component on the target that accepts it ("blendShape.Smile",
// "material._Fill").
struct ClipTrack {
  std::string path;
  ChannelKind kind = ChannelKind::Position;
  std::string property;  // Float tracks only
  Curve<Vec3> vec;       // Position, Scale, and Rotation given as Euler degrees
  Curve<Quat> quat;      // Rotation given as quaternions (slerped)
  bool eulerRotation = false;
  Curve<float> value;  // Float tracks

  // The value at clip time t, packed in a Vec4 (xyz for vectors, xyzw for a quaternion, x for
  // a float).
  Vec4 Sample(float t) const;
  float EndTime() const;
};

// Calls the entry point `function` on the animated object when the clip passes `time`.
struct ClipEvent {
  float time = 0.0f;
  std::string function;
};

// A keyframed animation of an object hierarchy. Clips are shared, immutable data once built:
// many animators may play the same clip.
class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string n, float len = 0.0f, bool looping = false)
      : name(std::move(n)), length(len), loop(looping) {}

  std::string name;
  // Seconds; 0 means "up to the last key".
  float length = 0.0f;
  bool loop = false;

  Curve<Vec3>& Position(const std::string& path);
  Curve<Vec3>& Scale(const std::string& path);
  Curve<Vec3>& EulerRotation(const std::string& path);
  Curve<Quat>& Rotation(const std::string& path);
  Curve<float>& Float(const std::string& path, const std::string& property);
  void AddEvent(float time, std::string function);

  float Length() const;
  const std::vector<ClipTrack>& tracks() const { return tracks_; }
  const std::vector<ClipEvent>& events() const { return events_; }

  // Clip-local time for an unwrapped play time: wraps when looping, clamps otherwise.
  float LocalTime(float playTime, bool looping) const;

 private:
  ClipTrack& Track(const std::string& path, ChannelKind kind, const std::string& property,
                   bool euler);
  std::vector<ClipTrack> tracks_;
  std::vector<ClipEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// Fires the clip's events whose times fall in [fromTime, toTime) of unwrapped play time: a
// looping clip fires each event once per pass, a non-looping one once at most. Each event
// calls the entry point on the first component of `receiver` that defines it; nothing is
// called once the receiver is destroyed, even by an earlier event of the same step.
void FireClipEvents(const AnimationClip& clip, float fromTime, float toTime, bool looping,
                    GameObject& receiver);

}  // namespace eng
