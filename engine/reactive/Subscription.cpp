/*
 * Ends subscriptions and spreads an owner's lifetime over a tree of them. Disposal and ties both
 * travel from parent to children.
 */
#include "engine/reactive/Subscription.h"

namespace eng {

void SubscriptionState::Dispose() {
  // The flag is set before any callback runs, so a nested Dispose returns here.
  if (disposed_) return;
  disposed_ = true;
  // Moved out first: the callbacks may drop the last reference to this state.
  auto fn = std::move(onDispose_);
  onDispose_ = nullptr;
  auto kids = std::move(children_);
  children_.clear();
  for (auto& k : kids) k->Dispose();
  if (fn) fn();
}

void SubscriptionState::TieTo(std::weak_ptr<void> owner) {
  owned_ = true;
  owner_ = owner;
  for (auto& k : children_) k->TieTo(owner);
}

void SubscriptionState::AddChild(std::shared_ptr<SubscriptionState> child) {
  if (!child) return;
  // A part added after the end is stopped on arrival.
  if (disposed_) {
    child->Dispose();
    return;
  }
  // Late children get the owner TieTo gave the earlier ones.
  if (owned_) child->TieTo(owner_);
  children_.push_back(std::move(child));
}

const Subscription& Subscription::AddTo(const Object& owner) const {
  if (state_) state_->TieTo(owner.LifeToken());
  return *this;
}

void SubscriptionBag::Clear() {
  auto items = std::move(items_);
  items_.clear();
  for (auto& s : items) s.Dispose();
}

}  // namespace eng
