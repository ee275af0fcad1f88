#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace eng {

// Shared state of one subscription. Streams check Alive() before every delivery, so a
// subscription tied to an owner stops the moment that owner is destroyed, without any hook.
class SubscriptionState {
 public:
  bool Alive() const { return !disposed_ && !(owned_ && owner_.expired()); }
  void Dispose();
  void TieTo(std::weak_ptr<void> owner);
  // A composite subscription disposes (and ties) its parts along with itself.
  void AddChild(std::shared_ptr<SubscriptionState> child);
  // Runs once on disposal; used to release resources early.
  void OnDispose(std::function<void()> fn) { onDispose_ = std::move(fn); }

 private:
  bool disposed_ = false;
  bool owned_ = false;
  std::weak_ptr<void> owner_;
  std::vector<std::shared_ptr<SubscriptionState>> children_;
  std::function<void()> onDispose_;
};

// A handle on a running subscription. Dropping the handle does not end the subscription (the
// stream keeps it); Dispose() ends it, and disposing twice is harmless. AddTo ties it to the
// life of an object or component: it ends when that is destroyed.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<SubscriptionState> state) : state_(std::move(state)) {}
  static Subscription Make() { return Subscription(std::make_shared<SubscriptionState>()); }

  void Dispose() const {
    if (state_) state_->Dispose();
  }
  bool IsDisposed() const { return !state_ || !state_->Alive(); }
  const Subscription& AddTo(const Object& owner) const;

  const std::shared_ptr<SubscriptionState>& State() const { return state_; }

 private:
  std::shared_ptr<SubscriptionState> state_;
};

// Subscriptions held together and disposed at once (on Clear or when the bag is destroyed), for
// owners that are not scene objects.
class SubscriptionBag {
 public:
  SubscriptionBag() = default;
  ~SubscriptionBag() { Clear(); }
  SubscriptionBag(const SubscriptionBag&) = delete;
  SubscriptionBag& operator=(const SubscriptionBag&) = delete;

  void Add(Subscription s) { items_.push_back(std::move(s)); }
  void Clear();
  size_t Size() const { return items_.size(); }

 private:
  std::vector<Subscription> items_;
};

}  // namespace eng
