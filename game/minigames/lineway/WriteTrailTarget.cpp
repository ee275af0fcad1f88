/*
 * Casts a ray through the screen point and takes the first hit, in RaycastAll's order, whose
 * object carries the marker; with no such hit `point` keeps its old value.
 */
#include "game/minigames/lineway/WriteTrailTarget.h"

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace mischief::lineway {

bool HitTrailTarget(const eng::Camera& cam, eng::Vec2 screen, eng::Vec3& point) {
  for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(cam.ScreenPointToRay(screen))) {
    const eng::GameObject* go = hit.gameObject();
    if (go && go->GetComponent<WriteTrailTarget>()) {
      point = hit.point;
      return true;
    }
  }
  return false;
}

}  // namespace mischief::lineway
