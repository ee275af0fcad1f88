#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/store/KeyValueStore.h"
#include "game/services/InAppReviewService.h"

namespace mischief {

// Asks the store's review service for its rating prompt once in the life of an installation. The
// saved flag is set before the outcome is known, so a failed request is not repeated either.
// One manager per scene: a later one destroys its own object.
class StoreReviewManager : public eng::Component {
 public:
  static constexpr const char* ALREADY_RATED_KEY = "ALREADY_RATED";

  static StoreReviewManager* _Singleton() { return singleton_.Get(); }

  // How the manager reaches the save store (the game's typed store lives above the services):
  // the app sets it once, e.g. to [] { return &SaveStore(); }. Without it nothing is shown, as
  // "once ever" could not be kept.
  using SaveStoreAccess = std::function<eng::KeyValueStore*()>;
  static void SetSaveStoreAccess(SaveStoreAccess access);

  // Before the first Show (tests, other platforms); else the desktop stand-in.
  void SetService(std::shared_ptr<InAppReviewService> service) { service_ = std::move(service); }
  InAppReviewService* Service() const { return service_.get(); }

  // Called by the level loop on the clear screen. `finished` runs once the prompt is over
  // (answered, failed, or not shown at all because it was asked before).
  void Show(std::function<void()> finished = nullptr);

 protected:
  void Awake() override;

 private:
  static inline eng::Ref<StoreReviewManager> singleton_;
  static inline SaveStoreAccess saveStoreAccess_;
  std::shared_ptr<InAppReviewService> service_;
};

}  // namespace mischief
