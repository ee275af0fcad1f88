/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it, and setters store
 * a value, then report it through GeometryChanged.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

// Counts from 1, so 0 is never handed out.
uint64_t NextPhysicsSerial() {
  static uint64_t next = 0;
  return ++next;
}

Collider::Collider() : serial_(NextPhysicsSerial()) {}
Collider::~Collider() = default;

void Collider::SetCenter(const Vec3& c) {
  center_ = c;
  GeometryChanged();
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  GeometryChanged();
}

void Collider::SetFriction(float f) {
  friction_ = f;
  GeometryChanged();
}

void Collider::SetBounciness(float b) {
  bounciness_ = b;
  GeometryChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // The nearest Rigidbody decides: if it is disabled the answer is null, even when an ancestor
  // further up has an enabled one.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>())
      return rb->IsActiveAndEnabled() ? rb : nullptr;
  return nullptr;
}

void Collider::OnEnable() {
  world_ = &world().System<PhysicsWorld>();
  world_->AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::GeometryChanged() {
  // Without a world and a body there is nothing to refresh, so setters just store.
  if (world_ && body_) world_->ColliderChanged(*this);
}

}  // namespace eng
