#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

class btHingeConstraint;

namespace eng {

class PhysicsWorld;
class Rigidbody;

// Hinges the Rigidbody on its object to another body, or to the world when connectedBody is
// empty. Anchor and axis are in the object's local space. The other side's anchor is taken from
// where the anchor is when the joint is built, and again whenever the anchor, axis or connected
// body is set.
class HingeJoint final : public Component {
 public:
  HingeJoint();
  ~HingeJoint() override;

  Rigidbody* connectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody* body);
  Vec3 anchor() const { return anchor_; }
  void SetAnchor(const Vec3& a);
  Vec3 axis() const { return axis_; }
  void SetAxis(const Vec3& a);
  // The anchor in world space, where the other side holds it.
  Vec3 connectedAnchorWorld() const { return connectedAnchorWorld_; }

  // Angle limits in degrees.
  void SetLimits(bool use, float minDegrees = 0.0f, float maxDegrees = 0.0f);
  bool useLimits() const { return useLimits_; }
  // A motor driving the hinge toward targetVelocity (degrees per second) with at most `force`.
  void SetMotor(bool use, float targetVelocity = 0.0f, float force = 0.0f);
  bool useMotor() const { return useMotor_; }

  // Current angle of the hinge in degrees, relative to the pose at build time.
  float angle() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Changed();

  Ref<Rigidbody> connectedBody_;
  Vec3 anchor_{0.0f};
  Vec3 axis_{1.0f, 0.0f, 0.0f};
  Vec3 connectedAnchorWorld_{0.0f};
  bool useLimits_ = false;
  float minAngle_ = 0.0f, maxAngle_ = 0.0f;
  bool useMotor_ = false;
  float motorVelocity_ = 0.0f, motorForce_ = 0.0f;
  uint64_t serial_;

  PhysicsWorld* world_ = nullptr;
  btHingeConstraint* constraint_ = nullptr;  // owned by the physics world
  bool dirty_ = true;
};

}  // namespace eng
