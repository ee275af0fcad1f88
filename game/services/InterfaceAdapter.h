#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class GameObject;
}

namespace mischief {

class IAdManager;

// The one way game code reaches the ad service. Which binding runs is decided only by the scene
// reference _adManager. The first adapter survives scene loads; a later one destroys its object.
class InterfaceAdapter final : public eng::Component {
 public:
  static inline eng::Ref<InterfaceAdapter> Singleton;

  // The object carrying the ad service (scene data).
  eng::Ref<eng::GameObject> _adManager;

  // The cached service, else the IAdManager on _adManager (then cached); null when neither
  // exists, which callers treat as "no ad available".
  IAdManager* AdManager();

  // The adapter's service, or null when there is no adapter.
  static IAdManager* Current();

 protected:
  void Awake() override;

 private:
  eng::Ref<IAdManager> _iAM;
};

}  // namespace mischief
