/*
 * Passes a pointer ray to the physics world and copies the nearest hit into the event system's
 * struct, which stays untouched on a miss.
 */
#include "engine/physics/PhysicsSceneRaycaster.h"

#include "engine/physics/Collider.h"

namespace eng {

bool PhysicsSceneRaycaster::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                    SceneRaycastHit& hit) {
  RaycastHit h;
  if (!physics_.Raycast(ray, maxDistance, h, layerMask)) return false;
  hit.object = h.gameObject();
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  hit.textureCoord = h.textureCoord;
  return true;
}

}  // namespace eng
