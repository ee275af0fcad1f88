/*
 * Hands work from other threads to the main thread through one queue guarded by a mutex. Posted
 * functions collect in a list, while a request first registers an expectation and its answer is
 * matched to it later by id. The drain, called at the start of a frame, takes both out under the
 * lock and runs them after releasing it. The pacing decides which answers it takes and whether it
 * waits for them. Closing empties the queue and makes later posts and answers return false.
 */
#include "game/services/MainThreadDispatcher.h"

#include <chrono>

#include "engine/scene/Log.h"
#include "game/automation/EventLog.h"

namespace mischief {

bool DispatchQueue::Post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (closed_) return false;
  items_.push_back(std::move(fn));
  return true;
}

DispatchQueue::AnswerId DispatchQueue::Expect(std::string what, std::function<void()> onTimeout) {
  std::lock_guard<std::mutex> lock(mutex_);
  const AnswerId id = nextId_++;
  // A closed queue still hands out an id but stores no entry, so a later Answer with that id
  // returns false.
  if (!closed_) expected_[id] = Expectation{std::move(what), std::move(onTimeout), {}, false};
  return id;
}

bool DispatchQueue::Answer(AnswerId id, std::function<void()> fn) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = expected_.find(id);
    // A second answer to the same id is refused too; the first one stays until a drain takes it.
    if (closed_ || it == expected_.end() || it->second.arrived) return false;
    it->second.answer = std::move(fn);
    it->second.arrived = true;
  }
  answered_.notify_all();
  return true;
}

void DispatchQueue::Forget(AnswerId id) {
  std::lock_guard<std::mutex> lock(mutex_);
  expected_.erase(id);
}

size_t DispatchQueue::Expected() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return expected_.size();
}

void DispatchQueue::SetAnswerPacing(AnswerPacing pacing) {
  std::lock_guard<std::mutex> lock(mutex_);
  pacing_ = pacing;
}

template <class Ready>
bool DispatchQueue::WaitFor(std::unique_lock<std::mutex>& lock, Ready ready) {
  return answered_.wait_for(lock, std::chrono::duration<double>(answerTimeoutSeconds_), ready);
}

size_t DispatchQueue::Drain() {
  std::vector<std::function<void()>> batch;
  std::vector<std::pair<std::string, std::function<void()>>> answers;
  std::vector<std::pair<std::string, std::function<void()>>> timeouts;
  int unexpectedReleases = 0;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    batch.swap(items_);
    // Moves one entry to the answers or the timeouts and returns the iterator after it, which lets
    // the AsTheyCome loop erase while it walks the map.
    auto take = [&](std::map<AnswerId, Expectation>::iterator it) {
      if (it->second.arrived)
        answers.emplace_back(it->second.what, std::move(it->second.answer));
      else
        timeouts.emplace_back(it->second.what, std::move(it->second.onTimeout));
      return expected_.erase(it);
    };
    switch (pacing_) {
      case AnswerPacing::AsTheyCome:
        for (auto it = expected_.begin(); it != expected_.end();)
          it = it->second.arrived ? take(it) : std::next(it);
        break;
      case AnswerPacing::Awaited:
        if (!expected_.empty()) {
          // The mutex is released while this sleeps, so workers can still call Answer. One timeout
          // covers the whole set: three requests share 15 seconds by default, not 45.
          WaitFor(lock, [this] {
            for (const auto& [id, e] : expected_)
              if (!e.arrived) return false;
            return true;
          });
          while (!expected_.empty()) take(expected_.begin());
        }
        break;
      case AnswerPacing::Scripted:
        for (; released_ > 0; --released_) {
          if (expected_.empty()) {
            ++unexpectedReleases;
            continue;
          }
          // Each release has its own wait and takes the lowest id: with 4 and 7 expected and 7
          // answered first, it still waits for 4.
          WaitFor(lock, [this] { return expected_.empty() || expected_.begin()->second.arrived; });
          if (!expected_.empty()) take(expected_.begin());
        }
        break;
    }
  }
  // From here the lock is free, so a function may call Post or Expect without deadlocking on the
  // mutex.
  for (auto& fn : batch) fn();
  for (int i = 0; i < unexpectedReleases; ++i)
    LogEvent("error", {{"text", "answer: no outside request is waiting for its answer"}});
  for (auto& [what, fn] : answers) {
    LogEvent("answer", {{"what", what}});
    if (fn) fn();
  }
  for (auto& [what, fn] : timeouts) {
    eng::LogLine("No answer to the " + what + " request within " +
                 std::to_string(static_cast<int>(answerTimeoutSeconds_)) +
                 " s; it counts as failed");
    LogEvent("answer", {{"what", what}, {"timedOut", true}});
    if (fn) fn();
  }
  return batch.size() + answers.size() + timeouts.size();
}

void DispatchQueue::Close() {
  // Declared outside the locked block so that the dropped functions, and whatever they captured,
  // are destroyed after the mutex is released.
  std::vector<std::function<void()>> dropped;
  std::map<AnswerId, Expectation> droppedAnswers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    dropped.swap(items_);
    droppedAnswers.swap(expected_);
  }
  answered_.notify_all();
}

size_t DispatchQueue::Pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return items_.size();
}

MainThreadDispatcher::MainThreadDispatcher(eng::World&) {}

// A worker may still hold the queue; closing it here makes sure nothing posted later runs, and
// that what was waiting is destroyed on the main thread.
MainThreadDispatcher::~MainThreadDispatcher() {
  queue_->Close();
}

void MainThreadDispatcher::BeginFrame() {
  queue_->Drain();
}

std::shared_ptr<DispatchQueue> MainThreadDispatcher::Of(eng::World& world) {
  return world.System<MainThreadDispatcher>().Queue();
}

}  // namespace mischief
