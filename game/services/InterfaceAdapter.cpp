/*
 * Game code calls Current, which goes from the registered adapter to the service component on
 * _adManager, found on first use and then cached.
 */
#include "game/services/InterfaceAdapter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Singletons.h"
#include "engine/scene/Transform.h"
#include "game/services/IAdManager.h"

namespace mischief {

void InterfaceAdapter::Awake() {
  // A duplicate leaves here, before its root object could be kept across scene loads.
  if (!eng::RegisterFirstWins(Singleton, *this)) return;
  eng::DontDestroyOnLoad(transform().root()->gameObject());
}

IAdManager* InterfaceAdapter::AdManager() {
  if (!_iAM)
    if (eng::GameObject* go = _adManager.Get()) _iAM = go->GetComponent<IAdManager>();
  return _iAM.Get();
}

IAdManager* InterfaceAdapter::Current() {
  InterfaceAdapter* adapter = Singleton.Get();
  return adapter ? adapter->AdManager() : nullptr;
}

}  // namespace mischief
