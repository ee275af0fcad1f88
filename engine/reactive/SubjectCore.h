#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reactive/Observable.h"

namespace eng {

// The observer list behind subjects and reactive properties. Delivery walks the list by index,
// so observers may subscribe or dispose from inside a callback: new observers hear from the next
// event on, disposed ones are skipped at once and removed when no delivery is running.
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
 public:
  Subscription Add(Observer<T> o) {
    if (completed_) {
      if (o.onCompleted) o.onCompleted();
      auto s = Subscription::Make();
      s.Dispose();
      return s;
    }
    if (depth_ == 0 && dirty_) Compact();
    auto node = std::make_unique<Node>(Node{std::move(o), std::make_shared<SubscriptionState>()});
    node->state->OnDispose([weak = this->weak_from_this()] {
      if (auto core = weak.lock()) core->CompactIfIdle();
    });
    Subscription s(node->state);
    nodes_.push_back(std::move(node));
    return s;
  }

  // Adds an observer and hands it `first` at once (a reactive property's current value).
  Subscription AddAndSend(Observer<T> o, const T& first) {
    Subscription s = Add(std::move(o));
    if (s.IsDisposed()) return s;
    Node* node = nodes_.back().get();
    ++depth_;
    node->observer.onNext(first);
    EndDelivery();
    return s;
  }

  // With latestWins, a delivery started from inside this one (a callback setting a property
  // again) supersedes it: observers not yet reached hear only the newer value.
  void Next(const T& v, bool latestWins = false) {
    if (completed_) return;
    ++depth_;
    uint64_t generation = ++generation_;
    size_t n = nodes_.size();
    for (size_t i = 0; i < n; ++i) {
      if (latestWins && generation != generation_) break;
      Node* node = nodes_[i].get();
      if (node->state->Alive())
        node->observer.onNext(v);
      else
        dirty_ = true;
    }
    EndDelivery();
  }

  void Complete() {
    if (completed_) return;
    completed_ = true;
    ++depth_;
    size_t n = nodes_.size();
    for (size_t i = 0; i < n; ++i) {
      Node* node = nodes_[i].get();
      if (!node->state->Alive()) continue;
      if (node->observer.onCompleted) node->observer.onCompleted();
      node->state->Dispose();
    }
    dirty_ = true;
    EndDelivery();
  }

  bool Completed() const { return completed_; }
  size_t ObserverCount() const {
    size_t n = 0;
    for (auto& node : nodes_)
      if (node->state->Alive()) ++n;
    return n;
  }

 private:
  struct Node {
    Observer<T> observer;
    std::shared_ptr<SubscriptionState> state;
  };

  void EndDelivery() {
    if (--depth_ == 0 && dirty_) Compact();
  }
  void CompactIfIdle() {
    dirty_ = true;
    if (depth_ == 0) Compact();
  }
  void Compact() {
    dirty_ = false;
    // Detached first: an observer's destructor may dispose other subscriptions of this core.
    std::vector<std::unique_ptr<Node>> dead;
    for (auto& node : nodes_)
      if (!node->state->Alive()) dead.push_back(std::move(node));
    std::erase_if(nodes_, [](auto& node) { return !node; });
    ++depth_;
    dead.clear();
    --depth_;
  }

  std::vector<std::unique_ptr<Node>> nodes_;
  int depth_ = 0;
  uint64_t generation_ = 0;
  bool dirty_ = false;
  bool completed_ = false;
};

}  // namespace eng
