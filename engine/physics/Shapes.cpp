// Bullet shapes of the primitive colliders.
#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SphereCollider.h"

namespace eng {

namespace {
// Bullet's default margin would round small boxes; keep it a small share of the size.
void FitMargin(btCollisionShape& s, float smallest) {
  // Takes a tenth of the smallest side, kept within 0.001 to 0.04: a side of 0.2 gives 0.02, a
  // side of 1 gives 0.04.
  s.setMargin(std::min(0.04f, std::max(0.001f, smallest * 0.1f)));
}
}  // namespace

void BoxCollider::SetSize(const Vec3& s) {
  size_ = s;
  GeometryChanged();
}

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(const Vec3& scale) const {
  auto out = std::make_unique<ColliderShape>();
  // Mirrored (negative) scales count by their size, and a flat side keeps a minimal thickness so
  // the shape never degenerates.
  Vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vec3(1e-4f));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // The margin lies inside the half extents; setMargin keeps the outer size.
  FitMargin(*box, std::min({half.x, half.y, half.z}) * 2.0f);
  out->shape = std::move(box);
  return out;
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  GeometryChanged();
}

std::unique_ptr<ColliderShape> SphereCollider::BuildShape(const Vec3& scale) const {
  auto out = std::make_unique<ColliderShape>();
  // A sphere cannot stretch, so scale (1, -3, 2) with radius 0.5 gives 1.5.
  float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  out->shape = std::make_unique<btSphereShape>(std::max(1e-4f, radius_ * s));
  return out;
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  GeometryChanged();
}
void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  GeometryChanged();
}
void CapsuleCollider::SetDirection(Direction d) {
  direction_ = d;
  GeometryChanged();
}

std::unique_ptr<ColliderShape> CapsuleCollider::BuildShape(const Vec3& scale) const {
  auto out = std::make_unique<ColliderShape>();
  Vec3 s = glm::abs(scale);
  int axis = static_cast<int>(direction_);
  float along = s[axis];
  // The modulo picks the two axes other than the capsule's own; the larger one scales the radius.
  float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float r = std::max(1e-4f, radius_ * across);
  // Bullet's capsule height leaves out the two caps, while height_ includes them. Unscaled, height
  // 2 and radius 0.5 leave a cylinder of 1; a height below twice the radius leaves 0, which makes
  // a sphere.
  float cylinder = std::max(0.0f, height_ * along - 2.0f * r);
  switch (direction_) {
    case Direction::X:
      out->shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      break;
    case Direction::Y:
      out->shape = std::make_unique<btCapsuleShape>(r, cylinder);
      break;
    case Direction::Z:
      out->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      break;
  }
  return out;
}

}  // namespace eng
