#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace eng {

// Writes store documents durably on a thread of its own, in the order they are handed over, so
// the thread that hands them over never waits for the disk (a flush takes milliseconds, and far
// longer while the disk is busy). A job may be tied to the one handed over just before it: when
// that one failed, the tied one is not written (the two are one commit). Outcomes come back on
// the handing thread through Deliver, in the order the jobs were handed over.
class StoreWriter {
 public:
  using Write = std::function<void()>;                   // the durable write; throws on failure
  using Done = std::function<void(const std::string&)>;  // the error, empty on success

  StoreWriter();
  // Finishes every job handed over (their outcomes are dropped: nobody is left to hear them).
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  void Enqueue(Write write, Done done, bool tiedToPrevious = false);
  // Runs the outcomes of the jobs finished so far.
  void Deliver();
  // Waits until every job handed over is written, then delivers.
  void Drain();
  // Jobs handed over whose outcome has not been delivered yet.
  size_t Pending() const;

 private:
  struct Job {
    Write write;
    Done done;
    bool tied = false;
    std::string error;
  };
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<Job> queue_;  // handed over, not written yet
  std::deque<Job> done_;   // written, outcome not delivered
  bool writing_ = false;
  bool stop_ = false;
  bool lastFailed_ = false;
  std::thread thread_;
};

}  // namespace eng
