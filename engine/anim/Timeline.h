#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/PoseBinding.h"
#include "engine/scene/Component.h"

namespace eng {

// What a timeline does when it reaches its end.
enum class TimelineWrap {
  Hold,  // stays on the last frame and keeps "playing"
  None,  // stops on the last frame
  Loop,  // starts over; signals fire again each pass
};

// An authored sequence: clips played on several objects at given start times, and signals
// that call a named entry point on an object at given times (an intro that ends by calling
// "StartGame" on the game's manager). Stepped by the AnimationSystem after the animators.
//
// Signals fire once per pass, on the first step whose time reaches theirs (a signal at 0 fires
// on the first step after Play). Jumping with SetTime does not fire the signals jumped over:
// those before the new time count as passed, those at or after it fire as play reaches them.
// A signal (or clip event) never reaches a receiver that has been destroyed.
class Timeline : public Component {
 public:
  // `duration` 0 plays the clip once at its own length; a longer span loops it if the clip
  // loops, or holds its last frame.
  void AddClip(GameObject& target, ClipPtr clip, float start, float duration = 0.0f,
               float speed = 1.0f);
  void AddSignal(float time, GameObject& receiver, std::string entry);

  TimelineWrap wrapMode = TimelineWrap::Hold;
  bool playOnAwake = false;
  // Seconds; 0 means "up to the end of the last clip or signal".
  float duration = 0.0f;

  // Plays from the current time (from 0 when stopped at the end).
  void Play();
  // Stops and rewinds to 0; the pose is left as it is.
  void Stop();
  void Pause();
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }

  float time() const { return time_; }
  // Jumps to a time (clamped to [0, Duration()]) and writes the pose there.
  void SetTime(float t);
  float Duration() const;
  // Writes the pose at the current time.
  void Evaluate();

  // One step of play; called by the AnimationSystem.
  void Step(float dt);

 protected:
  void Awake() override;

 private:
  enum class State { Stopped, Playing, Paused };
  struct ClipEntry {
    Ref<GameObject> target;
    ClipPtr clip;
    float start;
    float span;
    float speed;
    PoseBinding binding;
  };
  struct Signal {
    float time;
    Ref<GameObject> receiver;
    std::string entry;
    bool fired = false;
  };
  void WritePose(bool fireEvents, float prevTime);
  // Fires pending signals up to `upTo`; false once this timeline has been destroyed.
  bool FireSignals(float upTo);
  void MarkSignals(float t);

  std::vector<ClipEntry> clips_;
  std::vector<Signal> signals_;
  std::vector<Vec4> values_;
  std::vector<uint8_t> mask_;
  State state_ = State::Stopped;
  float time_ = 0.0f;
};

}  // namespace eng
