#pragma once
#include "engine/input/Raycaster.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// Lets the event system route pointer events to objects with 3D colliders.
class PhysicsSceneRaycaster final : public SceneRaycaster {
 public:
  explicit PhysicsSceneRaycaster(PhysicsWorld& physics) : physics_(physics) {}
  bool Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
               SceneRaycastHit& hit) override;

 private:
  PhysicsWorld& physics_;
};

}  // namespace eng
