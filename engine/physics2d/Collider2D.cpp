/*
 * Holds the settings shared by 2D colliders and ties each collider to the physics world while it
 * is enabled. A setter stores its value and calls GeometryChanged, which detaches the collider
 * from its body; the next SyncTransforms assigns it again and builds new fixtures, so several
 * changes in a row cost one rebuild.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace eng {

uint64_t NextPhysics2DSerial() {
  static uint64_t next = 0;
  return ++next;
}

Collider2D::Collider2D() : serial_(NextPhysics2DSerial()) {}
Collider2D::~Collider2D() = default;

Vec2 Collider2D::Placement::Map(const Vec2& local) const {
  Vec2 s = local * scale;
  float c = std::cos(angle), sn = std::sin(angle);
  return position + Vec2(c * s.x - sn * s.y, sn * s.x + c * s.y);
}

void Collider2D::SetOffset(const Vec2& o) {
  offset_ = o;
  GeometryChanged();
}
void Collider2D::SetTrigger(bool t) {
  if (isTrigger_ == t) return;
  isTrigger_ = t;
  GeometryChanged();
}
void Collider2D::SetFriction(float f) {
  friction_ = f;
  GeometryChanged();
}
void Collider2D::SetBounciness(float b) {
  bounciness_ = b;
  GeometryChanged();
}
void Collider2D::SetDensity(float d) {
  density_ = d;
  GeometryChanged();
}

// The nearest Rigidbody2D up the hierarchy decides: if it is inactive or disabled the result is
// null, even when a farther ancestor has an enabled one.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>())
      return rb->IsActiveAndEnabled() ? rb : nullptr;
  return nullptr;
}

bool Collider2D::OverlapPoint(const Vec2& point) const {
  if (world_) world_->SyncTransforms();
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(ToB2(point))) return true;
  return false;
}

void Collider2D::OnEnable() {
  world_ = &world().System<Physics2DWorld>();
  world_->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider2D::GeometryChanged() {
  if (world_ && body_) world_->ColliderChanged(*this);
}

}  // namespace eng
