#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseBinding.h"
#include "engine/scene/Component.h"

namespace eng {

// What the game reads of the playing state.
struct AnimatorStateInfo {
  std::string name;
  // Play time over clip length: keeps growing past 1 (1 = one full pass), for looping and
  // non-looping states alike, so "has played once" reads normalizedTime >= 1.
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of the clip
  float speed = 1.0f;
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

// Plays an AnimatorController on this object's hierarchy (track paths are relative to this
// object).
//
// Animators are stepped by the AnimationSystem after Update and the frame's sequences, before
// LateUpdate: parameters set anywhere in Update or a sequence act in the same frame, and
// LateUpdate code (reach solvers, cameras) sees the animated pose. One step, in this order:
//  1. advance the current state (and the cross-fade destination) by dt * speed * state speed,
//     firing the clip events passed;
//  2. finish a cross-fade whose duration has passed (the destination becomes current);
//  3. test transitions: Any State ones first, then those of the current state (not while a
//     cross-fade runs), each list in the order added; the first whose conditions (and exit
//     time) hold fires and consumes the triggers it tests. At most one transition per step;
//     with duration 0 the destination is current at once;
//  4. write the (blended) pose.
// So a trigger set on frame N fires its transition on frame N, and a transition with exit
// time e fires on the first frame whose advanced normalized time reaches e.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  float speed = 1.0f;

  // Parameters. An unknown name (or one of another type) is ignored with one log line.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool IsTriggerSet(std::string_view name) const;

  // Jumps to a state at once (any cross-fade is dropped); the pose follows at the next step
  // or Update(0). An unknown state is ignored with one log line.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  // Fades from the current pose to `state` over `duration` seconds.
  void CrossFade(std::string_view state, float duration, float normalizedTime = 0.0f);
  bool HasState(std::string_view state) const;

  // Steps by dt seconds now; Update(0) evaluates transitions and writes the pose at once.
  void Update(float dt);

  AnimatorStateInfo GetCurrentStateInfo() const;
  // The cross-fade destination, or an empty info when not fading.
  AnimatorStateInfo GetNextStateInfo() const;
  bool IsInTransition() const { return next_.state >= 0; }

 protected:
  using Component::Update;
  void Awake() override;

 private:
  struct Playing {
    int state = -1;
    float time = 0.0f;  // seconds since the state began, unwrapped
  };
  struct Resolved {
    int from = -1;  // -1: any state
    int to = -1;
    struct Cond {
      int param;
      ConditionMode mode;
      float threshold;
    };
    std::vector<Cond> conds;
    const AnimatorTransition* src = nullptr;
  };

  int Param(std::string_view name, AnimatorParameterType type, const char* op) const;
  void EnterDefault();
  float StateLength(int state) const;
  AnimatorStateInfo Info(const Playing& p) const;
  void Advance(Playing& p, float dt);
  bool TryTransitions();
  bool Holds(const Resolved& r) const;
  void Fire(const Resolved& r);
  void StartFade(int state, float duration, float normalizedTime);
  void WritePose();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Resolved> transitions_;
  std::vector<float> params_;
  Playing current_;
  Playing next_;
  float fadeDuration_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  PoseBinding binding_;
  std::vector<Vec4> cur_, nxt_;
  std::vector<uint8_t> mask_;
  bool registered_ = false;
};

}  // namespace eng
