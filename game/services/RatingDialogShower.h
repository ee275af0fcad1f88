#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/store/KeyValueStore.h"
#include "game/services/InAppReviewService.h"

namespace mischief {

// A second rating prompt, equivalent to StoreReviewManager but keeping its flag in the settings
// store and logging the failures of the flow. Nothing in the game calls it. A later one destroys
// its own object.
class RatingDialogShower : public eng::Component {
 public:
  static constexpr const char* ALREADY_RATED_KEY = "ALREADY_RATED";

  static RatingDialogShower* Singleton() { return singleton_.Get(); }

  // How the prompt reaches the settings store (set by the app, like the save store of
  // StoreReviewManager). Without it nothing is shown.
  using SettingsStoreAccess = std::function<eng::KeyValueStore*()>;
  static void SetSettingsStoreAccess(SettingsStoreAccess access);

  void SetService(std::shared_ptr<InAppReviewService> service) { service_ = std::move(service); }

  bool IsAlreadyRated() const;
  void Show();

 protected:
  void Awake() override;

 private:
  static inline eng::Ref<RatingDialogShower> singleton_;
  static inline SettingsStoreAccess settingsStoreAccess_;
  std::shared_ptr<InAppReviewService> service_;
};

}  // namespace mischief
