#pragma once
#include <string>

#include "game/services/SingletonMonoBehaviour.h"

namespace mischief {

// Connects the attribution SDK when it starts and on every return to the foreground, and lets it
// see the ad network's impression revenue; before consent (ConsentGate) it connects once consent
// is given. Survives scene loads.
class AttributionManager final : public SingletonMonoBehaviour<AttributionManager> {
 public:
  // The attribution key: a setting (ServiceKeys), never built into the code.
  static const std::string& API_KEY();

  bool IsAlreadyConnected() const { return isAlreadyConnected_; }
  void AttributionConnect();
  // The app calls this when it goes to the background (true) and comes back (false).
  void OnApplicationPause(bool paused);

 protected:
  void Start() override;

 private:
  bool isAlreadyConnected_ = false;
};

// Renews the impression subscription where it starts: at once when the manager has connected,
// otherwise once the ad SDK reports it is initialised (connecting first).
class AttributionSubscriber final : public eng::Component {
 protected:
  void Start() override;
};

}  // namespace mischief
