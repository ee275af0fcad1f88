#pragma once
#include <memory>

#include "engine/reactive/SubjectCore.h"

namespace eng {

// A value that can be watched: a subscriber hears the current value at once, then every change.
// Setting a value equal (==) to the current one tells nobody; SetValueAndForceNotify always tells.
template <class T>
class ReactiveProperty : public Observable<T> {
 public:
  explicit ReactiveProperty(T initial = T{})
      : ReactiveProperty(std::make_shared<Core>(std::move(initial))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return core_->value; }
  void SetValue(const T& v) {
    if (core_->value == v) return;
    SetValueAndForceNotify(v);
  }
  void SetValueAndForceNotify(const T& v) {
    auto core = core_;  // a callback may destroy this property
    core->value = v;
    T copy = core->value;
    core->Next(copy, true);
  }
  bool HasObservers() const { return core_->ObserverCount() > 0; }
  Observable<T> AsObservable() const { return *this; }

 private:
  struct Core : SubjectCore<T> {
    explicit Core(T v) : value(std::move(v)) {}
    T value;
  };
  explicit ReactiveProperty(std::shared_ptr<Core> core)
      : Observable<T>([weak = std::weak_ptr<Core>(core)](Observer<T> o) {
          if (auto c = weak.lock()) {
            T current = c->value;
            return c->AddAndSend(std::move(o), current);
          }
          auto s = Subscription::Make();
          s.Dispose();
          return s;
        }),
        core_(std::move(core)) {}

  std::shared_ptr<Core> core_;
};

}  // namespace eng
