/*
 * Starts the review flow unless a flag in the settings store says it was already started.
 */
#include "game/services/RatingDialogShower.h"

#include "engine/scene/Log.h"
#include "engine/scene/Singletons.h"
#include "game/services/DesktopReviewService.h"
#include "game/services/ReviewFlow.h"

namespace mischief {

void RatingDialogShower::SetSettingsStoreAccess(SettingsStoreAccess access) {
  settingsStoreAccess_ = std::move(access);
}

void RatingDialogShower::Awake() {
  eng::RegisterFirstWins(singleton_, *this);
}

bool RatingDialogShower::IsAlreadyRated() const {
  eng::KeyValueStore* settings = settingsStoreAccess_ ? settingsStoreAccess_() : nullptr;
  // A missing key reads as -1, so only a stored 1 counts as rated.
  return settings && settings->GetInt(ALREADY_RATED_KEY, -1) == 1;
}

void RatingDialogShower::Show() {
  eng::KeyValueStore* settings = settingsStoreAccess_ ? settingsStoreAccess_() : nullptr;
  if (!settings) {
    eng::LogLine("Rating prompt skipped: no settings store to remember it in");
    return;
  }
  if (IsAlreadyRated()) return;
  if (!service_) service_ = std::make_shared<DesktopReviewService>();
  StartCoroutine(RunReviewFlow(service_, true));
  // Saved as soon as the flow starts, without waiting for its result, so a later Show returns
  // early whatever the outcome.
  settings->SetInt(ALREADY_RATED_KEY, 1);
  settings->Save();
}

}  // namespace mischief
