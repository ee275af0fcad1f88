/*
 * Holds a hinge's settings and registers the joint with the physics world while enabled. Setters
 * only store values and raise dirty_; they leave the Bullet constraint alone, so a new value does
 * not act on it at once.
 */
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

HingeJoint::HingeJoint() : serial_(NextPhysicsSerial()) {}
HingeJoint::~HingeJoint() = default;

void HingeJoint::OnEnable() {
  world_ = &world().System<PhysicsWorld>();
  world_->AddJoint(*this);
}

void HingeJoint::OnDisable() {
  if (world_) world_->RemoveJoint(*this);
}

void HingeJoint::Changed() {
  // Raised even when the value set equals the old one.
  dirty_ = true;
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  Changed();
}
void HingeJoint::SetAnchor(const Vec3& a) {
  anchor_ = a;
  Changed();
}
void HingeJoint::SetAxis(const Vec3& a) {
  axis_ = a;
  Changed();
}

void HingeJoint::SetLimits(bool use, float minDegrees, float maxDegrees) {
  useLimits_ = use;
  minAngle_ = minDegrees;
  maxAngle_ = maxDegrees;
  Changed();
}

void HingeJoint::SetMotor(bool use, float targetVelocity, float force) {
  useMotor_ = use;
  motorVelocity_ = targetVelocity;
  motorForce_ = force;
  Changed();
}

float HingeJoint::angle() const {
  // Bullet reports radians. Zero can also mean that no constraint exists yet.
  return constraint_ ? glm::degrees(static_cast<float>(constraint_->getHingeAngle())) : 0.0f;
}

}  // namespace eng
