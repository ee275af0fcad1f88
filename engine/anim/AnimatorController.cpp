/*
 * Collects states, parameters and transitions in three vectors and finds states and parameters by
 * linear search, with -1 for an unknown name. Names are not checked on adding, so duplicates are
 * accepted and the first match wins. A returned reference points into a vector: finish setting up
 * the entry before adding another of its kind, which may reallocate.
 */
#include "engine/anim/AnimatorController.h"

namespace eng {

AnimatorState& AnimatorController::AddState(std::string name, ClipPtr clip, float speed) {
  // The name has to be copied here, before it is moved into the state below.
  if (defaultState.empty()) defaultState = name;
  AnimatorState s;
  s.name = std::move(name);
  // Read before clip is moved away; a null clip gives a state that does not loop.
  s.loop = clip && clip->loop;
  s.clip = std::move(clip);
  s.speed = speed;
  states_.push_back(std::move(s));
  return states_.back();
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                      float defaultValue) {
  parameters_.push_back({std::move(name), type, defaultValue});
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  transitions_.push_back(std::move(t));
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
  return AddTransition("", std::move(to));
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace eng
