/*
 * Switches a gate that holds analytics uploads and queues callbacks while closed, and releases
 * both on opening.
 */
#include "game/services/ConsentGate.h"

#include "game/services/AnalyticsStandIn.h"

namespace mischief {

void ConsentGate::Close() {
  if (!open_) return;
  open_ = false;
  AnalyticsStandIn::Get().SetUploadsHeld(true);
}

void ConsentGate::Open() {
  if (open_) return;
  open_ = true;
  AnalyticsStandIn::Get().SetUploadsHeld(false);
  // Swapped out first, so a callback that closes the gate and waits again joins a fresh list, not
  // the one being run.
  CallbackList<> waiting;
  std::swap(waiting, waiting_);
  waiting.Invoke();
}

void ConsentGate::WhenOpen(std::function<void()> fn, ListenerOwner owner) {
  if (open_) {
    fn();
    return;
  }
  waiting_.Add(std::move(fn), std::move(owner));
}

}  // namespace mischief
