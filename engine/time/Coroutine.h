#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

// What a suspended sequence waits for. Every wait but EndOfFrame lasts at least until the next
// frame, so a sequence never runs twice in one frame.
struct WaitCondition {
  enum class Kind { NextFrame, Seconds, UnscaledSeconds, Until, While, EndOfFrame, Child };
  Kind kind = Kind::NextFrame;
  double until = 0.0;
  int64_t frame = 0;
  std::function<bool()> predicate;
};

// Awaitables. `co_await Wait(1.0f)` resumes on the first frame whose game time is at least one
// second later.
struct Wait {
  double seconds;
  explicit Wait(double s) : seconds(s) {}
};
struct WaitUnscaled {
  double seconds;
  explicit WaitUnscaled(double s) : seconds(s) {}
};
struct NextFrame {};
struct EndOfFrame {};
struct Until {
  std::function<bool()> predicate;
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
};
struct While {
  std::function<bool()> predicate;
  explicit While(std::function<bool()> p) : predicate(std::move(p)) {}
};

class Scheduler;

// A frame-driven sequence: a C++20 coroutine returning Coroutine. It does nothing until handed to
// a Scheduler (normally through Component::StartCoroutine), which runs it to its first wait at
// once and resumes it frame by frame. `co_await OtherSequence()` runs a nested sequence to its end.
class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    WaitCondition wait;
    Handle child;
    Scheduler* scheduler = nullptr;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    struct Suspend {
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    Suspend await_transform(Wait w);
    Suspend await_transform(WaitUnscaled w);
    Suspend await_transform(NextFrame);
    Suspend await_transform(EndOfFrame);
    Suspend await_transform(Until u);
    Suspend await_transform(While w);

    // Nested sequence: it starts at once; the parent resumes right after it ends.
    struct ChildAwaiter;
    ChildAwaiter await_transform(Coroutine&& child);
  };

  Coroutine() = default;
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

 private:
  friend class Scheduler;
  friend struct promise_type;
  explicit Coroutine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

struct Coroutine::promise_type::ChildAwaiter {
  Coroutine child;
  bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

}  // namespace eng
