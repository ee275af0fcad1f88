#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace eng {

class PhysicsWorld;
class Rigidbody;
struct ColliderShape;
struct PhysicsBody;

// Base of the 3D colliders. Without a Rigidbody on its object or an ancestor a collider is
// static; moving its transform by code still moves it in the physics world. Size follows the
// transform's scale, also when it changes at run time.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  // Offset of the shape in the object's local space.
  Vec3 center() const { return center_; }
  void SetCenter(const Vec3& c);
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Two colliders in contact use the average of their friction and of their bounciness.
  float friction() const { return friction_; }
  void SetFriction(float f);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);

  // The enabled Rigidbody this collider moves with (on its object or an ancestor), or null.
  Rigidbody* attachedRigidbody() const;
  // Creation order; keeps physics deterministic.
  uint64_t serial() const { return serial_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Subclasses call this when their geometry changed.
  void GeometryChanged();

 private:
  friend class PhysicsWorld;
  // The shape at the given absolute scale, without the centre offset.
  virtual std::unique_ptr<ColliderShape> BuildShape(const Vec3& scale) const = 0;

  Vec3 center_{0.0f};
  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;
  uint64_t serial_;

  // Physics world bookkeeping.
  PhysicsWorld* world_ = nullptr;
  PhysicsBody* body_ = nullptr;
  std::unique_ptr<ColliderShape> shape_;
  Vec3 builtScale_{1.0f};
  Vec3 localPosInBody_{0.0f};  // pose relative to the body at the last build
  Quat localRotInBody_{1.0f, 0.0f, 0.0f, 0.0f};
  uint64_t seenVersion_ = 0;
  uint64_t listenStamp_ = 0;  // step at which listens_ was found
  bool listens_ = false;
};

}  // namespace eng
