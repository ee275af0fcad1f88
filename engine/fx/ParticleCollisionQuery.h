#pragma once
#include "engine/scene/Math.h"

namespace eng {

class GameObject;

// Where a particle's path met the world.
struct ParticleHit {
  GameObject* object = nullptr;  // what was hit (may be null for static geometry)
  Vec3 point{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
};

// The particle system's view of 3D physics: a segment cast. The physics module provides one;
// tests use a fake plane.
class ParticleCollisionQuery {
 public:
  virtual ~ParticleCollisionQuery() = default;
  // True when the segment from -> to hits something; `hit` is the first hit.
  virtual bool Raycast(const Vec3& from, const Vec3& to, ParticleHit& hit) = 0;
};

}  // namespace eng
