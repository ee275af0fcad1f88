#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/scene/World.h"

namespace mischief {

// Work handed to the main thread by service worker threads. Post may be called from any thread;
// Drain runs on the main thread. A closed queue refuses new work and has dropped what it held, so
// a late answer after the game has shut down goes nowhere.
class DispatchQueue {
 public:
  // False when the queue is closed (the work is dropped).
  bool Post(std::function<void()> fn);
  // Runs the work posted before this call, in order. Work posted while draining waits for the
  // next drain, so a continuation that posts again cannot starve the frame.
  size_t Drain();
  void Close();
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> items_;
  bool closed_ = false;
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
