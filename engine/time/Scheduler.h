#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Coroutine.h"

namespace eng {

// Identifies one running sequence, for stopping it.
struct CoroutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const CoroutineId&) const = default;
};

// Runs frame-driven sequences and delayed calls on the main thread. Each piece of work belongs to
// an owner (a key and a life token); when the token expires, the owner's work is dropped unrun.
class Scheduler {
 public:
  enum class Phase { Update, EndOfFrame };

  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The clock as seen by the work: called by the main loop before each frame's ticks.
  void SetTime(double time, double unscaledTime, int64_t frame);
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  int64_t Frame() const { return frame_; }

  // Starts a sequence: it runs to its first wait before this returns.
  CoroutineId Start(Coroutine co, const void* owner, std::weak_ptr<void> life);
  void Stop(CoroutineId id);
  void StopAll(const void* owner);
  bool IsRunning(CoroutineId id) const;
  size_t RunningCount() const;

  // Calls fn after delay seconds of game time (and then every repeat seconds when repeat > 0).
  void Invoke(const void* owner, std::weak_ptr<void> life, std::string name, double delay,
              std::function<void()> fn, double repeat = -1.0);
  void CancelInvoke(const void* owner, const std::string& name);  // empty name cancels all
  bool IsInvoking(const void* owner, const std::string& name) const;
  size_t PendingInvokes() const { return invokes_.size(); }

  // Sequences: resumes those whose wait is over. Delayed calls run in the Update phase.
  void Tick(Phase phase);

  // Drops the work of owners whose token has expired.
  void Collect();

 private:
  struct Task {
    CoroutineId id;
    Coroutine::Handle root;
    const void* owner;
    std::weak_ptr<void> life;
    bool stopped = false;
    bool running = false;
  };
  struct Delayed {
    const void* owner;
    std::weak_ptr<void> life;
    std::string name;
    double due;
    double repeat;
    std::function<void()> fn;
    bool cancelled = false;
  };

  bool Ready(const WaitCondition& w, Phase phase) const;
  // Resumes the innermost sequence of a task; returns true when the whole task is done.
  bool Step(Task& task, Phase phase);
  void Destroy(Task& task);

  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  int64_t frame_ = 0;
  uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<Task>> tasks_;
  std::vector<std::unique_ptr<Delayed>> invokes_;
  bool ticking_ = false;

  friend struct Coroutine::promise_type;
};

}  // namespace eng
