/*
 * Connects a body component in the scene to its Box2D body, which the physics world owns access to
 * through AddRigidbody and RemoveRigidbody on enable and disable. The component keeps its own copy
 * of type, mass, gravity scale, drag and freeze flag, so these can be set with no body present.
 * Velocities, forces and sleep act on the Box2D body alone, and such calls do nothing while there
 * is none.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace eng {

Rigidbody2D::Rigidbody2D() : serial_(NextPhysics2DSerial()) {}
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() {
  world_ = &world().System<Physics2DWorld>();
  world_->AddRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
  if (world_) world_->RemoveRigidbody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
  if (type_ == t) return;
  type_ = t;
  // Type and mass go through the world, while PushSettings writes the lighter settings straight to
  // the body.
  if (body_) world_->RigidbodyChanged(*this);
}

void Rigidbody2D::SetMass(float m) {
  // Zero or negative input becomes 1e-6, so the stored mass stays positive.
  mass_ = std::max(1e-6f, m);
  if (body_) world_->RigidbodyChanged(*this);
}

void Rigidbody2D::SetGravityScale(float s) {
  gravityScale_ = s;
  PushSettings();
}
void Rigidbody2D::SetDrag(float d) {
  drag_ = std::max(0.0f, d);
  PushSettings();
}
void Rigidbody2D::SetAngularDrag(float d) {
  angularDrag_ = std::max(0.0f, d);
  PushSettings();
}
void Rigidbody2D::SetFreezeRotation(bool f) {
  freezeRotation_ = f;
  PushSettings();
}

void Rigidbody2D::PushSettings() {
  if (!body_) return;
  b2Body* b = body_->body;
  b->SetGravityScale(gravityScale_);
  b->SetLinearDamping(drag_);
  b->SetAngularDamping(angularDrag_);
  // Changing this flag makes Box2D zero the spin and recompute mass data, so a drag or gravity
  // change must not touch it.
  if (b->IsFixedRotation() != freezeRotation_) b->SetFixedRotation(freezeRotation_);
}

Vec2 Rigidbody2D::velocity() const {
  return body_ ? FromB2(body_->body->GetLinearVelocity()) : Vec2(0.0f);
}
void Rigidbody2D::SetVelocity(const Vec2& v) {
  if (body_ && type_ != RigidbodyType2D::Static) body_->body->SetLinearVelocity(ToB2(v));
}
float Rigidbody2D::angularVelocity() const {
  return body_ ? glm::degrees(body_->body->GetAngularVelocity()) : 0.0f;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (body_ && type_ != RigidbodyType2D::Static)
    body_->body->SetAngularVelocity(glm::radians(degreesPerSecond));
}
Vec2 Rigidbody2D::position() const {
  // Without a body the pose comes from the Transform.
  return body_ ? FromB2(body_->body->GetPosition()) : Vec2(transform().position());
}
float Rigidbody2D::rotation() const {
  return body_ ? glm::degrees(body_->body->GetAngle()) : transform().eulerAngles().z;
}

void Rigidbody2D::AddForce(const Vec2& force, ForceMode2D mode) {
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  // A force is gathered and acts over the next step, while an impulse changes the velocity at
  // once. The `true` wakes a sleeping body.
  if (mode == ForceMode2D::Force)
    body_->body->ApplyForceToCenter(ToB2(force), true);
  else
    body_->body->ApplyLinearImpulseToCenter(ToB2(force), true);
}

// The position is a world point; off the centre of mass, the push also turns the body.
void Rigidbody2D::AddForceAtPosition(const Vec2& force, const Vec2& pos, ForceMode2D mode) {
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force)
    body_->body->ApplyForce(ToB2(force), ToB2(pos), true);
  else
    body_->body->ApplyLinearImpulse(ToB2(force), ToB2(pos), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force)
    body_->body->ApplyTorque(torque, true);
  else
    body_->body->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::Sleep() {
  // Box2D also clears velocities and gathered forces here, so waking the body later does not
  // resume its motion.
  if (body_) body_->body->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
  if (body_) body_->body->SetAwake(true);
}
bool Rigidbody2D::IsSleeping() const {
  return body_ && !body_->body->IsAwake();
}

}  // namespace eng
