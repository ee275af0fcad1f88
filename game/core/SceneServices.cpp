/*
 * Creates the long-lived and per-scene service objects, wires them to the stores and passes pause
 * events on. AddSurviving may run at every scene build, because each block looks for its instance
 * before making one. The flag behind UseGameTimeWallClock is read only while the notification
 * manager is being made, so it has to be set before the first AddSurviving.
 */
#include "game/core/SceneServices.h"

#include <chrono>
#include <cstdlib>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/store/DataDirectory.h"
#include "game/core/SaveFailureNotice.h"
#include "game/core/Stores.h"
#include "game/services/AttributionManager.h"
#include "game/services/DesktopRemoteConfigService.h"
#include "game/services/EventSender.h"
#include "game/services/GDPRManager.h"
#include "game/services/HapticActiveManager.h"
#include "game/services/InterfaceAdapter.h"
#include "game/services/InterstitialTimer.h"
#include "game/services/MediationAdManager.h"
#include "game/services/NotificationManager.h"
#include "game/services/RatingDialogShower.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/services/RewardIntegrator.h"
#include "game/services/StoreReviewManager.h"

namespace mischief::SceneServices {
namespace {
bool gGameTimeWallClock = false;

std::chrono::system_clock::time_point GameTimeWallClock() {
  // 2026-01-01 00:00:00 UTC plus the game's unscaled seconds.
  const auto start = std::chrono::system_clock::time_point(std::chrono::seconds(1767225600));
  const eng::World* world = eng::World::TryCurrent();
  // With no current world the clock stands at its start; at 90.5 unscaled seconds it reads
  // 00:01:30.5.
  const double seconds = world ? world->clock.UnscaledTime() : 0.0;
  // The system clock counts in whole ticks, so a duration held in a double needs an explicit cast,
  // which drops any fraction of a tick.
  return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                     std::chrono::duration<double>(seconds));
}
}  // namespace

// Stores the flag only; a notification manager that already exists keeps the clock it has.
void UseGameTimeWallClock(bool on) {
  gGameTimeWallClock = on;
}

void AddSurviving() {
  SaveFailureNotice::EnsureExists();
  if (!RemoteConfigDataStore::Instance()) {
    eng::GameObject& config = eng::GameObject::Create("RemoteConfigDataStore");
    config.AddComponent<RemoteConfigDataStore>();
    eng::DontDestroyOnLoad(config);
  }
  if (!InterfaceAdapter::Singleton) {
    eng::GameObject& service = eng::GameObject::Create("AdService");
    auto& ads = service.AddComponent<MediationAdManager>();
    // The stand-in network serves any unit name; these are this build's units.
    ads.androidAdUnits = AdUnits("interstitial", std::vector<std::string>{"rewarded"}, "banner");
    auto& adapter = service.AddComponent<InterfaceAdapter>();
    // The adapter is handed the object that carries the ad manager, here the same one it sits on,
    // so the two live and end together.
    adapter._adManager = &service;
    eng::DontDestroyOnLoad(service);
  }
  if (!NotificationManager::Singleton()) {
    eng::GameObject& notifications = eng::GameObject::Create("NotificationManager");
    auto& manager = notifications.AddComponent<NotificationManager>();
    // With the flag off the manager's own wallClock is left as it is.
    if (gGameTimeWallClock) manager.wallClock = GameTimeWallClock;
    eng::DontDestroyOnLoad(notifications);
  }
  if (!HapticActiveManager::Instance()) {
    eng::GameObject& haptics = eng::GameObject::Create("HapticActiveManager");
    haptics.AddComponent<HapticActiveManager>();
    eng::DontDestroyOnLoad(haptics);
  }
  if (!AttributionManager::Instance()) {
    eng::GameObject& attribution = eng::GameObject::Create("AttributionManager");
    attribution.AddComponent<AttributionManager>();
    eng::DontDestroyOnLoad(attribution);
  }
}

void AddPerScene() {
  // Nothing here checks for an earlier object, so this is for one call per scene build; a second
  // call would add a second set of services. The object is not marked to survive, unlike those of
  // AddSurviving.
  eng::GameObject& services = eng::GameObject::Create("SceneServices");
  services.AddComponent<InterstitialTimer>();
  services.AddComponent<EventSender>();
  services.AddComponent<RewardIntegrator>();
  services.AddComponent<StoreReviewManager>();
  services.AddComponent<RatingDialogShower>();
}

void Connect(const std::string& configUrl) {
  // The services get functions rather than the stores themselves, so a store is looked up when a
  // service asks and not during Connect. The rating dialog reads the settings store and the others
  // the save store; both hold a "ClearedLevel", so swapping them would read a different value
  // without any error.
  EventSender::SetSaveStore([] { return &SaveStore(); });
  StoreReviewManager::SetSaveStoreAccess([] { return &SaveStore(); });
  GDPRManager::SetSaveStore([] { return &SaveStore(); });
  RatingDialogShower::SetSettingsStoreAccess([] { return &SettingsStore(); });
  RemoteConfigSettings& config = RemoteConfigSettings::Current();
  config.sourceUrl = configUrl;
  config.sourceNamedByUser = true;  // the app's address is the --config-url of its command line
  // Assigning the list, rather than adding to it, keeps a repeated Connect from piling up roots.
  config.fileRoots = {eng::DataDirectory()};
  // An unset, empty or relative HOME is left out: "/home/player" is added, while "" fails because
  // its first character is the terminator.
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    config.fileRoots.push_back(home);
}

void OnApplicationPause(bool paused) {
  // A pause can arrive before the first scene has made these services; it is then dropped.
  if (AttributionManager* a = AttributionManager::Instance()) a->OnApplicationPause(paused);
  if (NotificationManager* n = NotificationManager::Singleton()) n->OnApplicationPause(paused);
}

}  // namespace mischief::SceneServices
