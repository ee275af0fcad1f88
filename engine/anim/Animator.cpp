/*
 * Runs a state machine over a shared controller and writes the resulting pose to the object's
 * hierarchy. SetController resolves names to indices once, so each Update works on indices: it
 * advances the playing states, ends a finished fade, tries transitions and writes the pose.
 * current_ is the playing state and next_ the fade destination, where a state of -1 means none.
 * Parameters of every type live as floats in params_, in the controller's order.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/anim/AnimationSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Trigger:
      return "trigger";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Float:
      return "float";
  }
  return "?";
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Everything cleared here refers to the old controller by index or pointer, so none of it may
  // survive the change.
  transitions_.clear();
  params_.clear();
  current_ = {};
  next_ = {};
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) params_.push_back(p.defaultValue);
  for (const auto& t : controller_->transitions()) {
    Resolved r;
    r.from = t.from.empty() ? -1 : controller_->FindState(t.from);
    r.to = controller_->FindState(t.to);
    // The controller must be complete by now: src points into its transition vector, which a later
    // addition may reallocate, and params_ has one value per parameter known at this point.
    r.src = &t;
    bool ok = r.to >= 0 && (t.from.empty() || r.from >= 0);
    for (const auto& c : t.conditions) {
      int p = controller_->FindParameter(c.parameter);
      if (p < 0) ok = false;
      r.conds.push_back({p, c.mode, c.threshold});
    }
    if (ok)
      transitions_.push_back(std::move(r));
    else
      std::clog << "Animator: transition " << (t.from.empty() ? "Any State" : t.from) << " -> "
                << t.to << " names an unknown state or parameter and is dropped\n";
  }
  // Before Awake, entering the default state is left to Awake, which first gives binding_ its
  // root.
  if (IsAlive() && registered_) EnterDefault();
}

void Animator::Awake() {
  binding_.SetRoot(transform());
  world().System<AnimationSystem>().Add(*this);
  registered_ = true;
  EnterDefault();
}

void Animator::EnterDefault() {
  // A state already chosen, for example by Play before Awake, is kept. If the default name is
  // unknown, the state stays -1 and Update does nothing.
  if (!controller_ || current_.state >= 0) return;
  current_ = {controller_->FindState(controller_->defaultState), 0.0f};
}

// Returns -1 for a missing controller, an unknown name or a wrong type alike; setters then skip
// the write and getters return zero or false.
int Animator::Param(std::string_view name, AnimatorParameterType type, const char* op) const {
  int i = controller_ ? controller_->FindParameter(name) : -1;
  if (i >= 0 && controller_->parameters()[i].type == type) return i;
  std::clog << "Animator: " << op << " ignores " << (i < 0 ? "unknown " : "non-") << TypeName(type)
            << " parameter '" << name << "'"
            << (IsAlive() ? " on " + gameObject().name : std::string()) << "\n";
  return -1;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Param(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) params_[i] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Param(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) params_[i] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Param(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) params_[i] = value;
}
// The value is stored as a float, so integers beyond 16777216 in magnitude may be rounded.
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Param(name, AnimatorParameterType::Int, "SetInteger"); i >= 0)
    params_[i] = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Param(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) params_[i] = value;
}
bool Animator::GetBool(std::string_view name) const {
  int i = Param(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && params_[i] != 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  int i = Param(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? static_cast<int>(params_[i]) : 0;
}
float Animator::GetFloat(std::string_view name) const {
  int i = Param(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? params_[i] : 0.0f;
}
bool Animator::IsTriggerSet(std::string_view name) const {
  int i = Param(name, AnimatorParameterType::Trigger, "IsTriggerSet");
  return i >= 0 && params_[i] != 0.0f;
}

bool Animator::HasState(std::string_view state) const {
  return controller_ && controller_->FindState(state) >= 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  int s = controller_ ? controller_->FindState(state) : -1;
  if (s < 0) {
    std::clog << "Animator: Play ignores unknown state '" << state << "'\n";
    return;
  }
  next_ = {};
  // Play time is kept in seconds: normalized 0.5 of a 2 second clip is stored as 1. A state
  // without a clip has length 0 and starts at 0.
  current_ = {s, normalizedTime * StateLength(s)};
}

void Animator::CrossFade(std::string_view state, float duration, float normalizedTime) {
  int s = controller_ ? controller_->FindState(state) : -1;
  if (s < 0) {
    std::clog << "Animator: CrossFade ignores unknown state '" << state << "'\n";
    return;
  }
  StartFade(s, duration, normalizedTime);
}

void Animator::StartFade(int state, float duration, float normalizedTime) {
  // A fade that interrupts a fade starts from its destination: simpler than a three-way blend
  // and hardly visible at these durations.
  if (next_.state >= 0) current_ = next_;
  Playing dest{state, normalizedTime * StateLength(state)};
  // With no duration or no state to fade from there is nothing to blend. next_ must be cleared
  // too, or a fade just interrupted would go on running.
  if (duration <= 0.0f || current_.state < 0) {
    current_ = dest;
    next_ = {};
    return;
  }
  next_ = dest;
  fadeDuration_ = duration;
  fadeElapsed_ = 0.0f;
}

float Animator::StateLength(int state) const {
  const ClipPtr& clip = controller_->states()[state].clip;
  return clip ? clip->Length() : 0.0f;
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
  AnimatorStateInfo info;
  if (!controller_ || p.state < 0) return info;
  const AnimatorState& s = controller_->states()[p.state];
  info.name = s.name;
  info.length = StateLength(p.state);
  // An empty clip is over as soon as it starts.
  info.normalizedTime = info.length > 0.0f ? p.time / info.length : (p.time > 0.0f ? 1.0f : 0.0f);
  info.speed = s.speed;
  info.loop = s.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
  return Info(current_);
}
AnimatorStateInfo Animator::GetNextStateInfo() const {
  return Info(next_);
}

void Animator::Advance(Playing& p, float dt) {
  const AnimatorState& s = controller_->states()[p.state];
  float from = p.time;
  p.time += dt * s.speed;
  // This comes last because an event may destroy the animator, and p refers to one of its members.
  if (s.clip && IsAlive()) FireClipEvents(*s.clip, from, p.time, s.loop, gameObject());
}

// All conditions must pass, then the exit time is checked against current_. A transition with
// neither always holds.
bool Animator::Holds(const Resolved& r) const {
  for (const auto& c : r.conds) {
    float v = params_[c.param];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If:
        ok = v != 0.0f;
        break;
      case ConditionMode::IfNot:
        ok = v == 0.0f;
        break;
      case ConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case ConditionMode::Less:
        ok = v < c.threshold;
        break;
      case ConditionMode::Equals:
        ok = v == c.threshold;
        break;
      case ConditionMode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  if (r.src->hasExitTime) {
    AnimatorStateInfo info = Info(current_);
    float nt = info.normalizedTime;
    // For a looping state and an exit time below 1, only the fraction of the present pass counts:
    // 2.3 becomes 0.3, which passes an exitTime of 0.25. Otherwise whole passes count, so exitTime
    // 2 waits for two of them.
    if (info.loop && r.src->exitTime < 1.0f) nt -= std::floor(nt);
    // Frame steps of 1/60 s do not add up exactly in floats; a hair of slack keeps "fires on
    // frame N" true to the arithmetic.
    if (nt < r.src->exitTime - 1e-5f) return false;
  }
  return true;
}

void Animator::Fire(const Resolved& r) {
  // A trigger is used up by the transition that tests it. Other types keep their values, so their
  // conditions can hold again on the next step.
  for (const auto& c : r.conds)
    if (controller_->parameters()[c.param].type == AnimatorParameterType::Trigger)
      params_[c.param] = 0.0f;
  StartFade(r.to, r.src->duration, r.src->offset);
}

bool Animator::TryTransitions() {
  bool fading = next_.state >= 0;
  for (const auto& r : transitions_) {
    if (r.from != -1) continue;
    // Without this test, a bool that stays true would restart the state or its fade on every step.
    if (!r.src->canTransitionToSelf && (r.to == current_.state || r.to == next_.state)) continue;
    if (Holds(r)) {
      Fire(r);
      return true;
    }
  }
  if (fading) return false;
  for (const auto& r : transitions_) {
    if (r.from != current_.state) continue;
    if (Holds(r)) {
      Fire(r);
      return true;
    }
  }
  return false;
}

void Animator::Update(float dt) {
  if (!controller_ || current_.state < 0) return;
  // Taken before any event can run, since after one destroys this animator even reading a member
  // would be invalid.
  auto life = LifeToken();
  float step = dt * speed;
  Advance(current_, step);
  if (life.expired()) return;  // an event destroyed us
  if (next_.state >= 0) {
    Advance(next_, step);
    if (life.expired()) return;
    // Fade time follows the animator's speed but not the states' speeds: at speed 2, a 0.4 second
    // fade ends after 0.2 seconds of dt.
    fadeElapsed_ += step;
    if (fadeElapsed_ >= fadeDuration_) {
      current_ = next_;
      next_ = {};
    }
  }
  // Tested after the fade has settled, so a transition out of the state just reached can fire in
  // this same step.
  TryTransitions();
  WritePose();
}

// The source is sampled with mark 1 and the destination with mark 2. In the loop below a mask of 1
// means source only, 2 destination only and 3 both.
void Animator::WritePose() {
  const AnimatorState& cs = controller_->states()[current_.state];
  // Old marks must go first, or channels of an earlier clip would still be written from stale
  // samples.
  std::fill(mask_.begin(), mask_.end(), 0);
  if (cs.clip)
    binding_.Sample(*cs.clip, cs.clip->LocalTime(current_.time, cs.loop), cur_, mask_, 1);
  float w = 0.0f;
  if (next_.state >= 0) {
    const AnimatorState& ns = controller_->states()[next_.state];
    if (ns.clip) binding_.Sample(*ns.clip, ns.clip->LocalTime(next_.time, ns.loop), nxt_, mask_, 2);
    // With 0.1 seconds elapsed of a 0.4 second fade, w is 0.25. On the step that starts a fade it
    // is 0.
    w = fadeDuration_ > 0.0f ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 1.0f;
  }
  for (size_t i = 0; i < mask_.size(); ++i) {
    int ch = static_cast<int>(i);
    ChannelKind kind = binding_.Kind(ch);
    switch (mask_[i]) {
      // Outside a fade w is 0 and the sample is written unblended.
      case 1:
        // A channel only the source drives fades back to what the object holds.
        binding_.Write(
            ch, w > 0.0f ? PoseBinding::Blend(kind, cur_[i], binding_.Read(ch), w) : cur_[i]);
        break;
      case 2:
        // There is no source sample here, so the channel fades in from what the object holds.
        binding_.Write(ch, PoseBinding::Blend(kind, binding_.Read(ch), nxt_[i], w));
        break;
      case 3:
        binding_.Write(ch, PoseBinding::Blend(kind, cur_[i], nxt_[i], w));
        break;
      // A channel that neither clip drives is left untouched.
      default:
        break;
    }
  }
}

}  // namespace eng
