#include "game/core/SceneServices.h"

#include "engine/scene/GameObject.h"
#include "game/services/AttributionManager.h"
#include "game/services/EventSender.h"
#include "game/services/InterfaceAdapter.h"
#include "game/services/InterstitialTimer.h"
#include "game/services/MediationAdManager.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/services/RewardIntegrator.h"

namespace mischief::SceneServices {

void AddSurviving() {
  if (!RemoteConfigDataStore::Instance()) {
    eng::GameObject& config = eng::GameObject::Create("RemoteConfigDataStore");
    config.AddComponent<RemoteConfigDataStore>();
    eng::DontDestroyOnLoad(config);
  }
  if (!InterfaceAdapter::Singleton) {
    eng::GameObject& service = eng::GameObject::Create("AdService");
    auto& ads = service.AddComponent<MediationAdManager>();
    // The stand-in network serves any unit name; these are this build's units.
    ads.androidAdUnits =
        AdUnits("interstitial", std::vector<std::string>{"rewarded"}, "banner");
    auto& adapter = service.AddComponent<InterfaceAdapter>();
    adapter._adManager = &service;
    eng::DontDestroyOnLoad(service);
  }
  if (!AttributionManager::Instance()) {
    eng::GameObject& attribution = eng::GameObject::Create("AttributionManager");
    attribution.AddComponent<AttributionManager>();
    eng::DontDestroyOnLoad(attribution);
  }
}

void AddPerScene() {
  eng::GameObject& services = eng::GameObject::Create("SceneServices");
  services.AddComponent<InterstitialTimer>();
  services.AddComponent<EventSender>();
  services.AddComponent<RewardIntegrator>();
}

}  // namespace mischief::SceneServices
