#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace mischief {

// How answers from the outside world (a server, a file read on a worker thread) are let into the
// game. The window takes them as they come. A reproducible run cannot: its frames run faster than
// the wall clock, so an answer would land at whatever frame the worker happens to finish. There
// the next frame waits for every answer expected (Awaited), or, in a replay, for the one the
// recording says came in on this frame (Scripted: released by ReleaseAnswer). A wait is bounded:
// an answer that does not come in time counts as a failed request.
enum class AnswerPacing { AsTheyCome, Awaited, Scripted };

// Work handed to the main thread by service worker threads. Post and Answer may be called from
// any thread; everything else runs on the main thread. A closed queue refuses new work and has
// dropped what it held, so a late answer after the game has shut down goes nowhere.
class DispatchQueue {
 public:
  using AnswerId = uint64_t;
  static constexpr double DEFAULT_ANSWER_TIMEOUT_SECONDS = 15.0;

  // False when the queue is closed (the work is dropped).
  bool Post(std::function<void()> fn);
  // Runs the work posted before this call, in order, then the answers the pacing lets in (in the
  // order they were expected). Work posted while draining waits for the next drain, so a
  // continuation that posts again cannot starve the frame.
  size_t Drain();
  void Close();
  size_t Pending() const;

  // A request leaves the device: its answer is expected. `what` names it in the event log
  // ("answer" events, which recordings keep); onTimeout runs on the main thread, instead of the
  // answer, when a wait for it runs out.
  AnswerId Expect(std::string what, std::function<void()> onTimeout);
  // The answer of an expected request (any thread). False, dropping it, when it is no longer
  // expected (timed out, forgotten, closed).
  bool Answer(AnswerId id, std::function<void()> fn);
  // The request was given up by its owner: its answer is not waited for.
  void Forget(AnswerId id);
  size_t Expected() const;

  void SetAnswerPacing(AnswerPacing pacing);
  AnswerPacing Pacing() const { return pacing_; }
  void SetAnswerTimeout(double seconds) { answerTimeoutSeconds_ = seconds; }
  // Scripted pacing: the next drain lets in the oldest expected answer, waiting for it.
  void ReleaseAnswer() { ++released_; }

 private:
  struct Expectation {
    std::string what;
    std::function<void()> onTimeout;
    std::function<void()> answer;  // set when it has come
    bool arrived = false;
  };
  // Waits (bounded) until `ready` holds; false when the time ran out. The lock is held on return.
  template <class Ready>
  bool WaitFor(std::unique_lock<std::mutex>& lock, Ready ready);
  void Deliver(std::vector<std::pair<std::string, std::function<void()>>>& answers,
               std::vector<std::function<void()>>& timeouts);

  mutable std::mutex mutex_;
  std::condition_variable answered_;
  std::vector<std::function<void()>> items_;
  std::map<AnswerId, Expectation> expected_;  // by id: ids grow, so this is expectation order
  AnswerId nextId_ = 1;
  bool closed_ = false;
  AnswerPacing pacing_ = AnswerPacing::AsTheyCome;
  double answerTimeoutSeconds_ = DEFAULT_ANSWER_TIMEOUT_SECONDS;
  int released_ = 0;
};

// The main-thread dispatch context: drains its queue at the start of every frame, before input.
class MainThreadDispatcher final : public eng::WorldSystem {
 public:
  explicit MainThreadDispatcher(eng::World& world);
  ~MainThreadDispatcher() override;
  int Priority() const override { return -1000; }
  void BeginFrame() override;

  const std::shared_ptr<DispatchQueue>& Queue() const { return queue_; }
  // The queue of the given world (created with the world's dispatcher on first use).
  static std::shared_ptr<DispatchQueue> Of(eng::World& world);

 private:
  std::shared_ptr<DispatchQueue> queue_ = std::make_shared<DispatchQueue>();
};

}  // namespace mischief
