/*
 * A collider that stores a box size, one unit per axis by default, and builds its shape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider final : public Collider {
 public:
  Vec3 size() const { return size_; }
  void SetSize(const Vec3& s);

 private:
  std::unique_ptr<ColliderShape> BuildShape(const Vec3& scale) const override;
  Vec3 size_{1.0f};
};

}  // namespace eng
