#include "game/services/MainThreadDispatcher.h"

namespace mischief {

bool DispatchQueue::Post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (closed_) return false;
  items_.push_back(std::move(fn));
  return true;
}

size_t DispatchQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(items_);
  }
  for (auto& fn : batch) fn();
  return batch.size();
}

void DispatchQueue::Close() {
  std::vector<std::function<void()>> dropped;
  std::lock_guard<std::mutex> lock(mutex_);
  closed_ = true;
  dropped.swap(items_);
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
