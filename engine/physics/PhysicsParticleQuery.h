#pragma once
#include "engine/fx/ParticleCollisionQuery.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

// Lets particles collide with the 3D colliders: a segment cast ignoring triggers.
class PhysicsParticleQuery final : public ParticleCollisionQuery {
 public:
  explicit PhysicsParticleQuery(PhysicsWorld& physics,
                                uint32_t layerMask = PhysicsWorld::DEFAULT_RAYCAST_LAYERS)
      : physics_(physics), layerMask_(layerMask) {}
  bool Raycast(const Vec3& from, const Vec3& to, ParticleHit& hit) override;

 private:
  PhysicsWorld& physics_;
  uint32_t layerMask_;
};

}  // namespace eng
