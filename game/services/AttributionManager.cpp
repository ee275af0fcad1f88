/*
 * Connects the attribution instance of the configured key and subscribes it to the world's ad
 * network. The manager does this through the consent gate at its start and again on return to the
 * foreground. The subscriber subscribes directly when the manager has connected, or waits for the
 * network's initialisation event. Both reach the same instance through the key, and it ignores a
 * network it already listens to, so repeats are harmless.
 */
#include "game/services/AttributionManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/services/AdNetworkStandIn.h"
#include "game/services/AttributionStandIn.h"
#include "game/services/ConsentGate.h"
#include "game/services/ServiceKeys.h"

namespace mischief {

const std::string& AttributionManager::API_KEY() {
  return ServiceKeys::Current().attributionApiKey;
}

void AttributionManager::Start() {
  // A duplicate of the registered manager, or one being destroyed, neither connects nor survives
  // the scene.
  if (Instance() != this || gameObject().IsDestroying()) return;
  // A bad key is just logged; connecting goes on with it.
  if (!ServiceKeys::IsWellFormedAttributionKey(API_KEY()))
    eng::LogLine("Attribution key is missing or malformed");
  ConsentGate::Of(world()).WhenOpen([this] { AttributionConnect(); }, *this);
  eng::DontDestroyOnLoad(transform().root()->gameObject());
}

void AttributionManager::OnApplicationPause(bool paused) {
  // Before consent the connection waits for the gate (Start asked for it already).
  if (!paused && ConsentGate::Of(world()).IsOpen()) AttributionConnect();
}

void AttributionManager::AttributionConnect() {
  AttributionStandIn& sdk = AttributionStandIn::GetInstance(API_KEY());
  sdk.Connect();
  sdk.SubscribeToImpressions(world().System<AdNetworkStandIn>());
  isAlreadyConnected_ = true;
}

void AttributionSubscriber::Start() {
  AttributionManager* manager = AttributionManager::Instance();
  auto subscribe = [this] {
    AttributionStandIn::GetInstance(AttributionManager::API_KEY())
        .SubscribeToImpressions(world().System<AdNetworkStandIn>());
  };
  if (manager && manager->IsAlreadyConnected()) {
    subscribe();
    return;
  }
  world().System<AdNetworkStandIn>().OnSdkInitialized.Add(
      [subscribe] {
        // Looked up again when the event fires, since the manager may have appeared or gone after
        // this Start.
        if (AttributionManager* m = AttributionManager::Instance()) m->AttributionConnect();
        subscribe();
      },
      *this);
}

}  // namespace mischief
