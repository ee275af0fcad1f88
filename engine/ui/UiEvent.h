#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

// A list of listeners (a button's onClick, a slider's value stream). A listener added with an
// owner's life token is dropped once that owner is destroyed. Listeners added or removed while
// the event runs take effect from the next call.
template <class... Args>
class UiEvent {
 public:
  using Fn = std::function<void(Args...)>;

  int AddListener(Fn fn, std::weak_ptr<void> owner = {}) {
    const int id = ++nextId_;
    const bool owned = !owner.expired();  // an empty token means "no owner"
    entries_.push_back({id, std::move(fn), std::move(owner), owned});
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  size_t ListenerCount() const { return entries_.size(); }

  void Invoke(Args... args) {
    std::erase_if(entries_, [](const Entry& e) { return e.owned && e.owner.expired(); });
    const std::vector<Entry> now = entries_;
    for (const Entry& e : now) {
      if (e.owned && e.owner.expired()) continue;
      e.fn(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Fn fn;
    std::weak_ptr<void> owner;
    bool owned;
  };
  std::vector<Entry> entries_;
  int nextId_ = 0;
};

}  // namespace eng
