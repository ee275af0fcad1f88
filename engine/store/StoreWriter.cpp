/*
 * Moves each job from queue_ through the worker thread to done_, and from there to whichever
 * thread calls Deliver or Drain. The mutex guards the queues and flags but is released during
 * writes and callbacks, so neither a slow disk nor a callback that enqueues more work blocks on
 * it.
 */
#include "engine/store/StoreWriter.h"

#include <exception>
#include <utility>

namespace eng {

// The thread starts at once and uses the other members, which is why thread_ is declared last:
// members are initialised in declaration order.
StoreWriter::StoreWriter() : thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void StoreWriter::Enqueue(Write write, Done done, bool tiedToPrevious) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(Job{std::move(write), std::move(done), tiedToPrevious, {}});
  }
  wake_.notify_one();
}

void StoreWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    // Stopping is honoured only once the queue is empty, so jobs queued before destruction are
    // still written.
    if (queue_.empty()) return;  // stopping with nothing left
    Job job = std::move(queue_.front());
    queue_.pop_front();
    // A skipped job counts as failed too, so failure runs down a chain: if A fails, tied B and
    // tied C are both skipped, and an untied D is written again.
    const bool skip = job.tied && lastFailed_;
    writing_ = true;
    lock.unlock();
    if (skip) {
      job.error = "not written: the write it belongs with failed";
    } else {
      try {
        job.write();
      } catch (const std::exception& e) {
        job.error = e.what();
        // An empty error means success, so an exception without a message needs some text.
        if (job.error.empty()) job.error = "write failed";
      }
    }
    lock.lock();
    writing_ = false;
    lastFailed_ = !job.error.empty();
    done_.push_back(std::move(job));
    finished_.notify_all();
  }
}

void StoreWriter::Deliver() {
  std::deque<Job> finished;
  {
    std::lock_guard lock(mutex_);
    finished.swap(done_);
  }
  for (Job& job : finished)
    if (job.done) job.done(job.error);
}

void StoreWriter::Drain() {
  {
    std::unique_lock lock(mutex_);
    // Checking writing_ as well matters because a job being written has already left queue_.
    finished_.wait(lock, [this] { return queue_.empty() && !writing_; });
  }
  Deliver();
}

size_t StoreWriter::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size() + done_.size() + (writing_ ? 1 : 0);
}

}  // namespace eng
