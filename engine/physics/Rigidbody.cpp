/*
 * Turns the component's settings and calls into operations on one Bullet body. Enabling registers
 * the component with PhysicsWorld, and body_ stays null until a body is attached, so methods that
 * need it do nothing or return a default before then. Drag, gravity use and constraints are stored
 * first and then copied by PushSettings, while mass and kinematic changes go through
 * PhysicsWorld::RigidbodyChanged. Velocity and force calls act on the Bullet body directly and are
 * ignored for kinematic bodies.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
// Bullet damps by (1 - d)^dt; this matches a slow-down of v / (1 + drag * dt) per fixed step.
float DragToDamping(float drag) {
  if (drag <= 0.0f) return 0.0f;
  // Solves (1 - d)^dt = 1 / (1 + drag * dt) for d. With drag 1 and dt 0.02, d = 1 - 1.02^-50,
  // about 0.63, and each step then keeps 1 / 1.02 of the velocity.
  const double dt = Clock::FIXED_STEP;
  return static_cast<float>(std::clamp(1.0 - std::pow(1.0 + drag * dt, -1.0 / dt), 0.0, 1.0));
}
}  // namespace

bool PhysicsBody::IsDynamic() const {
  return kind == Kind::Rigid && rigidbody && !rigidbody->isKinematic();
}

Rigidbody::Rigidbody() : serial_(NextPhysicsSerial()) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
  world_ = &world().System<PhysicsWorld>();
  world_->AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveRigidbody(*this);
}

void Rigidbody::SetMass(float m) {
  // Bullet treats zero mass as static, so zero and negative values become a tiny positive mass.
  mass_ = std::max(1e-6f, m);
  if (body_) world_->RigidbodyChanged(*this);
}

void Rigidbody::SetKinematic(bool k) {
  if (isKinematic_ == k) return;
  isKinematic_ = k;
  if (body_) world_->RigidbodyChanged(*this);
}

void Rigidbody::SetUseGravity(bool g) {
  useGravity_ = g;
  PushSettings();
}
void Rigidbody::SetDrag(float d) {
  drag_ = std::max(0.0f, d);
  PushSettings();
}
void Rigidbody::SetAngularDrag(float d) {
  angularDrag_ = std::max(0.0f, d);
  PushSettings();
}
void Rigidbody::SetConstraints(uint32_t flags) {
  constraints_ = flags;
  PushSettings();
}

// Copies the stored settings to the body in one go; calling it without a body is harmless because
// the fields keep the values.
void Rigidbody::PushSettings() {
  if (!body_) return;
  btRigidBody* r = body_->rigid();
  using namespace RigidbodyConstraints;
  // A factor of 0 cancels motion on a frozen axis, 1 leaves it free.
  auto free = [this](uint32_t bit) { return (constraints_ & bit) ? 0.0f : 1.0f; };
  r->setLinearFactor(
      btVector3(free(FREEZE_POSITION_X), free(FREEZE_POSITION_Y), free(FREEZE_POSITION_Z)));
  r->setAngularFactor(
      btVector3(free(FREEZE_ROTATION_X), free(FREEZE_ROTATION_Y), free(FREEZE_ROTATION_Z)));
  r->setDamping(DragToDamping(drag_), DragToDamping(angularDrag_));
  // The flag stops Bullet from overwriting this body's gravity with the world's, which would undo
  // useGravity_ being false.
  r->setFlags(r->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  r->setGravity(useGravity_ && !isKinematic_ ? ToBt(world_->gravity()) : btVector3(0, 0, 0));
}

Vec3 Rigidbody::velocity() const {
  return body_ ? FromBt(body_->rigid()->getLinearVelocity()) : Vec3(0.0f);
}

void Rigidbody::SetVelocity(const Vec3& v) {
  if (!body_ || isKinematic_) return;
  // The factor zeroes the frozen axes, since setting a velocity directly bypasses constraints. A
  // zero velocity does not wake the body.
  body_->rigid()->setLinearVelocity(ToBt(v) * body_->rigid()->getLinearFactor());
  if (glm::dot(v, v) > 0.0f) body_->rigid()->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  return body_ ? FromBt(body_->rigid()->getAngularVelocity()) : Vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (!body_ || isKinematic_) return;
  body_->rigid()->setAngularVelocity(ToBt(w) * body_->rigid()->getAngularFactor());
  if (glm::dot(w, w) > 0.0f) body_->rigid()->activate(true);
}

// Falls back to the Transform while the body is not in the simulation.
Vec3 Rigidbody::position() const {
  return body_ && body_->inWorld ? FromBt(body_->rigid()->getWorldTransform().getOrigin())
                                 : transform().position();
}

Quat Rigidbody::rotation() const {
  return body_ && body_->inWorld ? FromBt(body_->rigid()->getWorldTransform().getRotation())
                                 : transform().rotation();
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  btRigidBody* r = body_->rigid();
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      r->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by mass when integrating, so multiplying here cancels it: acceleration 3 on
      // mass 2 gives force 6 and again 3.
      r->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      r->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Changes velocity at once, regardless of mass, so the frozen axes must be masked by hand.
      r->setLinearVelocity(r->getLinearVelocity() + f * r->getLinearFactor());
      break;
  }
  r->activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  btRigidBody* r = body_->rigid();
  btVector3 t = ToBt(torque);
  // Multiplies by the world-space inertia, which cancels Bullet's inverse inertia. The inertia is
  // diagonal only in body axes, hence the turn there and back: unrotated, inertia (1, 2, 4) and
  // input (0, 3, 0) give torque (0, 6, 0).
  auto inertiaTimes = [r](const btVector3& v) {
    const btMatrix3x3& basis = r->getWorldTransform().getBasis();
    btVector3 local = v * basis;  // into body axes
    btVector3 inertia = r->getLocalInertia();
    return basis * (local * inertia);
  };
  switch (mode) {
    case ForceMode::Force:
      r->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      r->applyTorque(inertiaTimes(t));
      break;
    case ForceMode::Impulse:
      r->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      r->setAngularVelocity(r->getAngularVelocity() + t * r->getAngularFactor());
      break;
  }
  r->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& pos, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  btRigidBody* r = body_->rigid();
  // Bullet expects the offset from the centre of mass in world axes, not a world point.
  btVector3 rel = ToBt(pos) - r->getCenterOfMassPosition();
  btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      r->applyForce(f, rel);
      break;
    case ForceMode::Acceleration:
      r->applyForce(f * mass_, rel);
      break;
    case ForceMode::Impulse:
      r->applyImpulse(f, rel);
      break;
    case ForceMode::VelocityChange:
      // Unlike in AddForce, this goes through an impulse so that an off-centre push also adds
      // spin.
      r->applyImpulse(f * mass_, rel);
      break;
  }
  r->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& pos, float radius, float upwards,
                                  ForceMode mode) {
  if (!body_ || isKinematic_) return;
  // The lowered centre also counts for the distance. With force 100, radius 10 and upwards 3, a
  // body 4 to the side has d = (4, 3, 0), dist 5 and fade 0.5, so it gets (40, 30, 0).
  Vec3 centre = pos - Vec3(0.0f, upwards, 0.0f);
  Vec3 d = position() - centre;
  float dist = glm::length(d);
  if (radius > 0.0f && dist > radius) return;
  float fade = radius > 0.0f ? 1.0f - dist / radius : 1.0f;
  // At the centre itself there is no direction to normalise, so the push goes straight up.
  Vec3 dir = dist > 1e-6f ? d / dist : VEC3_UP;
  AddForce(dir * (force * fade), mode);
}

bool Rigidbody::SweepTest(const Vec3& direction, RaycastHit& hit, float maxDistance,
                          QueryTriggerInteraction triggers) {
  return world_ && body_ && world_->SweepTest(*this, direction, maxDistance, hit, triggers);
}

void Rigidbody::Sleep() {
  if (!body_ || isKinematic_) return;
  btRigidBody* r = body_->rigid();
  // Velocities are cleared first, or the body would resume its old motion on waking.
  r->setLinearVelocity(btVector3(0, 0, 0));
  r->setAngularVelocity(btVector3(0, 0, 0));
  r->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (body_) body_->rigid()->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return body_ && !isKinematic_ && body_->rigid()->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace eng
