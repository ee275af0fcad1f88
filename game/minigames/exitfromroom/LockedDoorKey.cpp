/*
 * Shows a key twice, at its pick-up and in its door, hiding it each time once the animation's
 * length has passed.
 */
#include "game/minigames/exitfromroom/LockedDoorKey.h"

#include "engine/scene/GameObject.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::exitfromroom {

void LockedDoorKey::MoveToOwner(eng::Transform& owner) {
  HapticActiveManager::Impact();
  taken = true;
  eng::Transform& t = transform();
  const eng::Vec3 oldParent = t.parent() ? t.parent()->lossyScale() : eng::Vec3(1.0f);
  const eng::Vec3 ownerScale = owner.lossyScale();
  // Cancels the change of parent scale: going from a parent of scale 1 to an owner of 0.5, a local
  // scale of 1 becomes 2.
  const eng::Vec3 local = t.localScale() / (ownerScale / oldParent);
  t.SetParent(&owner, false);
  t.SetLocalScale(local);
  t.SetLocalPosition(eng::Vec3(0.0f));
  StartAnimationAndHide(GET);
  OnGotten.OnNext();
}

void LockedDoorKey::Use() {
  gameObject().SetActive(true);
  HapticActiveManager::Impact();
  StartAnimationAndHide(USE);
}

void LockedDoorKey::StartAnimationAndHide(const char* state) {
  // A hide still pending from the pick-up would cut the use animation short.
  CancelInvoke();
  if (!_animator) {
    Hide();
    return;
  }
  _animator->Play(state);
  // Applies the new state now, so the length read next belongs to it.
  _animator->Update(0.0f);
  Invoke(_animator->GetCurrentStateInfo().length, [this] { Hide(); });
}

}  // namespace mischief::exitfromroom
