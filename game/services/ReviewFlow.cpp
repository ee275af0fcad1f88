/*
 * Runs the two review steps one after the other, polling each operation once a frame, and logs the
 * outcome as one "review" event. Failure of the request ends the sequence before anything is
 * launched.
 */
#include "game/services/ReviewFlow.h"

#include "engine/scene/Log.h"
#include "game/automation/EventLog.h"

namespace mischief {

// The service and callback are taken by value, so the coroutine owns them across its waits. An
// operation already done on return costs no frame.
eng::Coroutine RunReviewFlow(std::shared_ptr<InAppReviewService> service, bool logErrors,
                             std::function<void()> finished) {
  // Plain frame waits: a lambda holding a shared_ptr in a temporary awaited object is destroyed
  // twice by this compiler (GCC 12).
  std::shared_ptr<ReviewOperation> request = service->RequestReviewFlow();
  while (!request->isDone) co_await eng::NextFrame();
  if (request->Error != ReviewErrorCode::NoError) {
    if (logErrors) eng::LogLine("requestFlowOperation.Error != ReviewErrorCode.NoError");
    LogEvent("review", {{"what", "request_failed"}});
    if (finished) finished();
    co_return;
  }
  std::shared_ptr<ReviewOperation> launch = service->LaunchReviewFlow();
  while (!launch->isDone) co_await eng::NextFrame();
  if (launch->Error != ReviewErrorCode::NoError) {
    if (logErrors) eng::LogLine("aunchFlowOperation.Error != ReviewErrorCode.NoError");
    LogEvent("review", {{"what", "launch_failed"}});
    if (finished) finished();
    co_return;
  }
  LogEvent("review", {{"what", "done"}});
  if (finished) finished();
}

}  // namespace mischief
