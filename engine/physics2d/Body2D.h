#pragma once
// Internal to the 2D physics module: one Box2D body and the colliders whose fixtures it holds.
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

uint64_t NextPhysics2DSerial();

inline b2Vec2 ToB2(const Vec2& v) {
  return b2Vec2(v.x, v.y);
}
inline Vec2 FromB2(const b2Vec2& v) {
  return Vec2(v.x, v.y);
}
// Whether a rotation turns around z only (the usual case for 2D bodies).
inline bool FlatRotation(const Quat& q) {
  return std::abs(q.x) < 1e-6f && std::abs(q.y) < 1e-6f;
}
// The object's angle around z, in radians.
inline float AngleOf(const Transform& t) {
  Quat q = t.rotation();
  if (FlatRotation(q)) return 2.0f * std::atan2(q.z, q.w);
  return glm::radians(t.eulerAngles().z);
}

struct Body2D {
  uint64_t id = 0;
  b2Body* body = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null: a static body for one collider
  GameObject* owner = nullptr;
  std::vector<Collider2D*> colliders;  // creation order
  uint64_t poseVersion = 0;
  bool dirty = true;
};

}  // namespace eng
