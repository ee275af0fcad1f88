#pragma once
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

// What a ray or sphere cast hit.
struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;
  // Interpolated uv at the hit, for a non-convex MeshCollider whose mesh has uvs; else zero.
  Vec2 textureCoord{0.0f};
  int triangleIndex = -1;

  GameObject* gameObject() const;
  Rigidbody* rigidbody() const;
};

}  // namespace eng
