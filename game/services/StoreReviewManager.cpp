/*
 * Show reads the saved flag, starts the review coroutine with the chosen service, then sets and
 * saves the flag, so a later Show on the same store goes straight to `finished`.
 */
#include "game/services/StoreReviewManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Singletons.h"
#include "game/automation/EventLog.h"
#include "game/services/DesktopReviewService.h"
#include "game/services/ReviewFlow.h"

namespace mischief {

void StoreReviewManager::SetSaveStoreAccess(SaveStoreAccess access) {
  saveStoreAccess_ = std::move(access);
}

void StoreReviewManager::Awake() {
  eng::RegisterFirstWins(singleton_, *this);
}

void StoreReviewManager::Show(std::function<void()> finished) {
  eng::KeyValueStore* save = saveStoreAccess_ ? saveStoreAccess_() : nullptr;
  if (!save) {
    eng::LogLine("Review prompt skipped: no save store to remember it in");
    if (finished) finished();
    return;
  }
  // A missing flag reads as -1, so only a stored 1 counts as asked before.
  if (save->GetInt(ALREADY_RATED_KEY, -1) == 1) {
    if (finished) finished();
    return;
  }
  if (!service_) service_ = std::make_shared<DesktopReviewService>();
  // The coroutine shares ownership of the service.
  StartCoroutine(RunReviewFlow(service_, false, std::move(finished)));
  save->SetInt(ALREADY_RATED_KEY, 1);
  save->Save();
  LogEvent("review", {{"what", "requested"}});
}

}  // namespace mischief
