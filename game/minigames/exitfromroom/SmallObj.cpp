/*
 * Gives the haptic tap, hides the pickup and hands its particle over to the holder; either object
 * may be unset.
 */
#include "game/minigames/exitfromroom/SmallObj.h"

#include "game/services/HapticActiveManager.h"

namespace mischief::exitfromroom {

void SmallObj::GetSmallObj(eng::Transform& holder) {
  HapticActiveManager::Impact();
  if (obj) obj->SetActive(false);
  if (particle) {
    particle->SetActive(true);
    particle->transform().SetParent(&holder, false);
    particle->transform().SetLocalPosition(eng::Vec3(0.0f));
  }
}

}  // namespace mischief::exitfromroom
