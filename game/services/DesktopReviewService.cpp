/*
 * Both steps hand back a shared operation whose isDone flag tells the caller when to go on: the
 * request is done on return, the launch only once the presenter or the dialog reports that it
 * closed.
 */
#include "game/services/DesktopReviewService.h"

#include "game/automation/EventLog.h"
#include "game/services/ReviewDialog.h"

namespace mischief {

std::shared_ptr<ReviewOperation> DesktopReviewService::RequestReviewFlow() {
  auto op = std::make_shared<ReviewOperation>();
  op->isDone = true;  // nothing to ask a store for on the desktop
  return op;
}

std::shared_ptr<ReviewOperation> DesktopReviewService::LaunchReviewFlow() {
  auto op = std::make_shared<ReviewOperation>();
  // Held weakly so that the close callback may outlive the operation: if the caller has dropped
  // it, closing still logs the choice and sets nothing.
  std::weak_ptr<ReviewOperation> weak = op;
  LogEvent("review", {{"what", "dialog_shown"}});
  auto closed = [weak](const std::string& choice) {
    LogEvent("review", {{"what", "dialog_closed"}, {"choice", choice}});
    if (auto o = weak.lock()) o->isDone = true;
  };
  if (present_) {
    present_([closed] { closed("closed"); });
  } else {
    dialog_ = eng::Ref<ReviewDialog>(&ReviewDialog::Open(closed));
  }
  return op;
}

}  // namespace mischief
