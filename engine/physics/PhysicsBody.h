#pragma once
// Internal to the physics module: one Bullet collision object and the colliders it stands for.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace eng {

class Collider;
class Rigidbody;

// Serial numbers for colliders, bodies and joints: creation order, used for stable ordering.
uint64_t NextPhysicsSerial();

inline btVector3 ToBt(const Vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(const Quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Vec3 FromBt(const btVector3& v) {
  return Vec3(v.x(), v.y(), v.z());
}
inline Quat FromBt(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}

struct PhysicsBody {
  // Rigid: a Rigidbody and its solid colliders. Static: one solid collider without a body.
  // Trigger: one trigger collider (riding on `rigidbody` if it has one).
  enum class Kind { Rigid, Static, Trigger };

  uint64_t id = 0;
  Kind kind = Kind::Static;
  Rigidbody* rigidbody = nullptr;
  GameObject* owner = nullptr;       // its Transform gives the pose
  std::vector<Collider*> colliders;  // shape order (creation order)
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape empty;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for Rigid
  bool inWorld = false;
  bool shapeDirty = true;
  bool movedByCode = false;
  uint64_t poseVersion = 0;
  int layer = 0;
  Vec3 velocityBefore{0.0f};

  btRigidBody* rigid() const {
    return kind == Kind::Rigid ? static_cast<btRigidBody*>(object.get()) : nullptr;
  }
  bool IsDynamic() const;
};

inline PhysicsBody* BodyOf(const btCollisionObject* o) {
  return o ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr;
}

// The object's world pose without scale.
inline btTransform PoseOf(const Transform& t) {
  return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

}  // namespace eng
