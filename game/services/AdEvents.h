#pragma once
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Object.h"

namespace mischief {

// The reward a rewarded video pays.
struct AdReward {
  std::string Label;
  int Amount = 0;
};

// The extra value of an ad event: none, an integer (an error code, or for rewarded listeners the
// unit's index) or a reward.
using AdEventArgs = std::variant<std::monostate, int, AdReward>;

// What the network tells about one paid impression.
struct AdInfo {
  double Revenue = 0.0;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  std::string Placement;
  std::string AdFormat;
};

// Whose life a listener registration is tied to. Default: it lives as long as the ad service.
// Given an object, the registration is dropped when that object is destroyed, so a listener of a
// scene object never runs after its scene is gone.
struct ListenerOwner {
  ListenerOwner() = default;
  ListenerOwner(const eng::Object& owner) : life(owner.LifeToken()), bound(true) {}
  bool Expired() const { return bound && life.expired(); }

  std::weak_ptr<void> life;
  bool bound = false;
};

// A list of handlers of one callback. Handlers may be added while it is being invoked (they run
// from the next invocation on); handlers whose owner is gone are skipped and forgotten.
template <class... Args>
class CallbackList {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(Handler h, ListenerOwner owner = {}) {
    entries_.push_back({std::make_shared<Handler>(std::move(h)), std::move(owner)});
  }
  void Invoke(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return e.owner.Expired(); });
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (!e.owner.Expired()) (*e.handler)(args...);
  }
  // Live handlers.
  size_t Count() const {
    size_t n = 0;
    for (auto& e : entries_)
      if (!e.owner.Expired()) ++n;
    return n;
  }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::shared_ptr<Handler> handler;
    ListenerOwner owner;
  };
  std::vector<Entry> entries_;
};

}  // namespace mischief
