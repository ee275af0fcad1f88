/*
 * Awaiting inside a sequence records a wait condition in its promise, and each tick compares that
 * condition with the time and frame last given to SetTime. A task owns only its root sequence;
 * nested ones are reached through the child handles in the promises, and the innermost is the one
 * resumed. Stopping and cancelling merely set flags, and Collect does the freeing, which is held
 * back during a tick so that running work can stop anything, itself included.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace eng {

namespace {
// Game time accumulates 1/60 steps; a wait of exactly n frames must not slip by one.
constexpr double TIME_EPSILON = 1e-6;
}  // namespace

using Suspend = Coroutine::promise_type::Suspend;

// The deadline is absolute, counted from the current frame's time. The scheduler pointer must be
// set before the sequence first resumes, since every wait reads it.
Suspend Coroutine::promise_type::await_transform(Wait w) {
  wait = {WaitCondition::Kind::Seconds, scheduler->Time() + w.seconds, scheduler->Frame(), {}};
  return {};
}
Suspend Coroutine::promise_type::await_transform(WaitUnscaled w) {
  wait = {WaitCondition::Kind::UnscaledSeconds,
          scheduler->UnscaledTime() + w.seconds,
          scheduler->Frame(),
          {}};
  return {};
}
Suspend Coroutine::promise_type::await_transform(NextFrame) {
  wait = {WaitCondition::Kind::NextFrame, 0.0, scheduler->Frame(), {}};
  return {};
}
Suspend Coroutine::promise_type::await_transform(EndOfFrame) {
  wait = {WaitCondition::Kind::EndOfFrame, 0.0, scheduler->Frame(), {}};
  return {};
}
Suspend Coroutine::promise_type::await_transform(Until u) {
  wait = {WaitCondition::Kind::Until, 0.0, scheduler->Frame(), std::move(u.predicate)};
  return {};
}
Suspend Coroutine::promise_type::await_transform(While w) {
  wait = {WaitCondition::Kind::While, 0.0, scheduler->Frame(), std::move(w.predicate)};
  return {};
}
// Runs the child up to its first wait. If it finishes there, no child is recorded and the awaiter
// reports ready, so the parent continues without suspending. The awaiter owns the child's frame;
// the promise keeps a plain handle for Step to follow.
Coroutine::promise_type::ChildAwaiter Coroutine::promise_type::await_transform(Coroutine&& c) {
  ChildAwaiter awaiter{std::move(c)};
  if (awaiter.child.handle_) {
    awaiter.child.handle_.promise().scheduler = scheduler;
    awaiter.child.handle_.resume();
    if (!awaiter.child.handle_.done()) {
      child = awaiter.child.handle_;
      wait = {WaitCondition::Kind::Child, 0.0, scheduler->Frame(), {}};
    }
  }
  return awaiter;
}

Scheduler::~Scheduler() {
  for (auto& t : tasks_) Destroy(*t);
}

void Scheduler::SetTime(double time, double unscaledTime, int64_t frame) {
  time_ = time;
  unscaledTime_ = unscaledTime;
  frame_ = frame;
}

// An empty sequence or an expired token gives an empty id, and so does a sequence that finishes
// without waiting.
CoroutineId Scheduler::Start(Coroutine co, const void* owner, std::weak_ptr<void> life) {
  if (!co.Valid() || life.expired()) return {};
  auto task = std::make_unique<Task>();
  task->id = CoroutineId{nextId_++};
  task->root = co.Release();
  task->owner = owner;
  task->life = std::move(life);
  task->root.promise().scheduler = this;
  Task& t = *task;
  tasks_.push_back(std::move(task));
  // Runs at once up to its first wait, as a sequence started by the engine does.
  t.running = true;
  t.root.resume();
  t.running = false;
  // Copied out because Collect may free the task.
  CoroutineId id = t.id;
  if (t.root.done() || t.stopped || t.life.expired()) {
    const bool done = t.root.done();  // read before Collect frees the task
    t.stopped = true;
    if (!ticking_) Collect();
    return done ? CoroutineId{} : id;
  }
  return id;
}

void Scheduler::Stop(CoroutineId id) {
  for (auto& t : tasks_)
    if (t->id == id) t->stopped = true;
  if (!ticking_) Collect();
}

void Scheduler::StopAll(const void* owner) {
  for (auto& t : tasks_)
    if (t->owner == owner) t->stopped = true;
  if (!ticking_) Collect();
}

bool Scheduler::IsRunning(CoroutineId id) const {
  for (auto& t : tasks_)
    if (t->id == id) return !t->stopped && !t->life.expired() && !t->root.done();
  return false;
}

size_t Scheduler::RunningCount() const {
  return std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) {
    return !t->stopped && !t->life.expired() && !t->root.done();
  });
}

// A negative delay counts as zero, and even then the call waits for an Update tick.
void Scheduler::Invoke(const void* owner, std::weak_ptr<void> life, std::string name, double delay,
                       std::function<void()> fn, double repeat) {
  if (life.expired() || !fn) return;
  invokes_.push_back(
      std::make_unique<Delayed>(Delayed{owner, std::move(life), std::move(name),
                                        time_ + std::max(0.0, delay), repeat, std::move(fn)}));
}

// Only marks the calls; they stay in the list, and in PendingInvokes, until the next Collect.
void Scheduler::CancelInvoke(const void* owner, const std::string& name) {
  for (auto& d : invokes_)
    if (d->owner == owner && (name.empty() || d->name == name)) d->cancelled = true;
}

bool Scheduler::IsInvoking(const void* owner, const std::string& name) const {
  for (auto& d : invokes_)
    if (!d->cancelled && !d->life.expired() && d->owner == owner &&
        (name.empty() || d->name == name))
      return true;
  return false;
}

bool Scheduler::Ready(const WaitCondition& w, Phase phase) const {
  using K = WaitCondition::Kind;
  if (w.kind == K::EndOfFrame) return phase == Phase::EndOfFrame && frame_ >= w.frame;
  // The wait must have begun in an earlier frame, so a sequence started by a delayed call is not
  // resumed by the task loop of the same tick.
  if (phase != Phase::Update || frame_ <= w.frame) return false;
  switch (w.kind) {
    case K::NextFrame:
      return true;
    // A one-second wait begun at 2.0 is due at 3.0, and 2.9999995 already passes thanks to the
    // epsilon.
    case K::Seconds:
      return time_ + TIME_EPSILON >= w.until;
    case K::UnscaledSeconds:
      return unscaledTime_ + TIME_EPSILON >= w.until;
    case K::Until:
      // An empty predicate ends the wait, here and for While, instead of blocking for good.
      return !w.predicate || w.predicate();
    case K::While:
      return !w.predicate || !w.predicate();
    default:
      return false;
  }
}

// Follows the child handles from the root to the innermost sequence, whose wait alone decides
// whether the task moves.
bool Scheduler::Step(Task& task, Phase phase) {
  std::vector<Coroutine::Handle> chain{task.root};
  while (chain.back().promise().wait.kind == WaitCondition::Kind::Child &&
         chain.back().promise().child)
    chain.push_back(chain.back().promise().child);
  if (!Ready(chain.back().promise().wait, phase)) return false;
  task.running = true;
  chain.back().resume();
  // A finished nested sequence hands control straight back to its parent.
  while (chain.size() > 1 && chain.back().done() && !task.stopped && !task.life.expired()) {
    chain.pop_back();
    // Cleared before resuming, because the parent may record a new child or wait at once, and
    // resuming it also releases the finished child's frame.
    chain.back().promise().child = {};
    chain.back().promise().wait = {};
    chain.back().resume();
  }
  task.running = false;
  return task.root.done();
}

// Destroying the root is enough: suspended children live in awaiters inside their parents' frames
// and go with them.
void Scheduler::Destroy(Task& task) {
  if (task.root) task.root.destroy();
  task.root = {};
}

void Scheduler::Tick(Phase phase) {
  ticking_ = true;
  if (phase == Phase::Update) {
    // Only calls pending at the start of the tick run now; new ones wait for a later frame.
    size_t count = invokes_.size();
    for (size_t i = 0; i < count; ++i) {
      // Points at the entry itself, not its slot, because the call may grow the vector.
      Delayed* d = invokes_[i].get();
      if (d->cancelled || d->life.expired()) {
        d->cancelled = true;
        continue;
      }
      if (time_ + TIME_EPSILON < d->due) continue;
      // Stepping from the old due time avoids drift. There is one call per tick: with a due time
      // of 1.0, a repeat of 0.1 and the time at 1.35, the missed calls follow on later ticks.
      if (d->repeat > 0.0)
        d->due += d->repeat;
      else
        d->cancelled = true;
      auto fn = d->fn;  // the call may cancel or add invokes
      fn();
    }
  }
  // Tasks started by other tasks during the loop lie past this count and are not stepped in this
  // tick. Nothing is removed meanwhile, so the indices hold.
  size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    Task* t = tasks_[i].get();
    if (t->stopped) continue;
    if (t->life.expired()) {
      t->stopped = true;
      continue;
    }
    if (Step(*t, phase)) t->stopped = true;
  }
  ticking_ = false;
  Collect();
}

void Scheduler::Collect() {
  if (ticking_) return;
  for (auto& t : tasks_)
    if (!t->stopped && (t->life.expired() || t->root.done())) t->stopped = true;
  // Destroying a frame may run destructors that stop other work: detach first.
  std::vector<std::unique_ptr<Task>> dead;
  // Stable, so the surviving tasks keep their start order, which is also the order they are
  // stepped in.
  auto it = std::stable_partition(tasks_.begin(), tasks_.end(),
                                  [](auto& t) { return !t->stopped || t->running; });
  for (auto j = it; j != tasks_.end(); ++j) dead.push_back(std::move(*j));
  tasks_.erase(it, tasks_.end());
  for (auto& t : dead) Destroy(*t);
  std::erase_if(invokes_, [](auto& d) { return d->cancelled || d->life.expired(); });
}

}  // namespace eng
