#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// Scaled by the largest axis of the transform's scale.
class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);

 private:
  std::unique_ptr<ColliderShape> BuildShape(const Vec3& scale) const override;
  float radius_ = 0.5f;
};

}  // namespace eng
