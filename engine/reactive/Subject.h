#pragma once
#include <memory>

#include "engine/reactive/SubjectCore.h"

namespace eng {

// A stream the owner pushes values into. Subscriptions outlive a destroyed subject harmlessly
// (they simply hear nothing more).
template <class T>
class Subject : public Observable<T> {
 public:
  Subject() : Subject(std::make_shared<SubjectCore<T>>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& v) {
    auto core = core_;  // a callback may destroy this subject
    core->Next(v);
  }
  void OnCompleted() {
    auto core = core_;
    core->Complete();
  }
  bool HasObservers() const { return core_->ObserverCount() > 0; }
  size_t ObserverCount() const { return core_->ObserverCount(); }
  Observable<T> AsObservable() const { return *this; }

 private:
  explicit Subject(std::shared_ptr<SubjectCore<T>> core)
      : Observable<T>([weak = std::weak_ptr<SubjectCore<T>>(core)](Observer<T> o) {
          if (auto c = weak.lock()) return c->Add(std::move(o));
          auto s = Subscription::Make();
          s.Dispose();
          return s;
        }),
        core_(std::move(core)) {}

  std::shared_ptr<SubjectCore<T>> core_;
};

// A payload-free subject: OnNext() with no value; subscribers may take no argument.
template <>
class Subject<void> : public Subject<Unit> {
 public:
  using Subject<Unit>::OnNext;
  void OnNext() { Subject<Unit>::OnNext(Unit{}); }
};

}  // namespace eng
