/*
 * Connects a component to its owner, the world's scheduler and its own table of named functions.
 * Sequences and delayed calls are handed to the scheduler with this component as their key, which
 * is how they are later stopped or queried, and with its life token. The owner must be set before
 * most of these methods are used.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

Transform& Component::transform() const {
  return owner_->transform();
}
World& Component::world() const {
  return owner_->world();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // The flag is stored before the check, so on an inactive object only the flag changes and the
  // owner is not called.
  enabled_ = enabled;
  if (!IsAlive() || !owner_->activeInHierarchy()) return;
  if (enabled)
    owner_->ActivateComponent(*this);
  else
    owner_->DeactivateComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
  return IsAlive() && enabled_ && owner_->activeInHierarchy();
}

// A refused start returns a default CoroutineId and the sequence never runs.
CoroutineId Component::StartCoroutine(Coroutine co) {
  // Like the engine it mirrors: an inactive object cannot start sequences.
  if (!IsAlive() || !owner_->activeInHierarchy()) return {};
  return world().scheduler.Start(std::move(co), this, LifeToken());
}

void Component::StopCoroutine(CoroutineId id) {
  world().scheduler.Stop(id);
}
void Component::StopAllCoroutines() {
  world().scheduler.StopAll(this);
}

void Component::Invoke(const std::string& name, float delay) {
  // The name is looked up when the call fires, so an entry defined or replaced after Invoke is the
  // one that runs.
  world().scheduler.Invoke(this, LifeToken(), name, delay, [this, name] { CallEntry(name); });
}

void Component::InvokeRepeating(const std::string& name, float delay, float repeat) {
  world().scheduler.Invoke(
      this, LifeToken(), name, delay, [this, name] { CallEntry(name); },
      repeat > 0.0f ? repeat : 1e-6);
}

void Component::Invoke(float delay, std::function<void()> fn) {
  world().scheduler.Invoke(this, LifeToken(), "", delay, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
  world().scheduler.CancelInvoke(this, name);
}

bool Component::IsInvoking(const std::string& name) const {
  return world().scheduler.IsInvoking(this, name);
}

// Defining a name again replaces its earlier function.
void Component::DefineEntry(const std::string& name, std::function<void()> fn) {
  entries_[name] = std::move(fn);
}

bool Component::HasEntry(const std::string& name) const {
  return entries_.count(name) != 0;
}

bool Component::CallEntry(const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end() || !IsAlive()) return false;
  // Runs a copy, because the function may redefine its own entry or destroy this component, which
  // would destroy the stored one while it runs.
  auto fn = it->second;
  fn();
  return true;
}

}  // namespace eng
