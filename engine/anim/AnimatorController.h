#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

enum class ConditionMode {
  If,        // bool true / trigger set
  IfNot,     // bool false
  Greater,   // int or float
  Less,      // int or float
  Equals,    // int
  NotEqual,  // int
};

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorState {
  std::string name;
  ClipPtr clip;
  float speed = 1.0f;
  bool loop = false;
};

// A transition from a state (or from any state) to another. All conditions must hold; with
// hasExitTime it also waits until the source state's normalized time reaches exitTime (for a
// looping source and exitTime < 1, once per loop). duration is the cross-fade in seconds;
// offset the destination's starting normalized time.
struct AnimatorTransition {
  std::string from;  // empty for an Any State transition
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;
  float offset = 0.0f;
  // Any State transitions only: may it restart the state it leads to?
  bool canTransitionToSelf = false;

  AnimatorTransition& When(std::string parameter, ConditionMode mode, float threshold = 0.0f) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
  }
  AnimatorTransition& ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
  }
  AnimatorTransition& Duration(float seconds) {
    duration = seconds;
    return *this;
  }
};

// The authored state machine: states, parameters and transitions. One controller is shared by
// every animator that plays it; the animators keep the run-time values.
class AnimatorController {
 public:
  // The first state added is the default state, entered when an animator starts.
  AnimatorState& AddState(std::string name, ClipPtr clip, float speed = 1.0f);
  void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

  std::string defaultState;
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  // Stored in the order added: that order is the order they are tested in.
  std::vector<AnimatorTransition> transitions_;
};

}  // namespace eng
