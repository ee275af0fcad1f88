#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief::harassmentrun {

// A messy item on the road (and the rider's body): once collected, a damped point pulled to its
// anchor in the stack, stiffening as it settles. At the end it bursts into a stain.
class HarassmentItem final : public eng::Component {
 public:
  static constexpr float PICK_RADIUS = 0.45f;
  bool IsGet = false;
  float friction = 0.6f;
  float constraintForce = 0.98f;
  eng::Color dirt{0.45f, 0.3f, 0.15f, 1.0f};  // the stain's colour
  eng::Vec3 currentPos{0.0f}, oldPos{0.0f};
  eng::Vec3 constraintPoint{0.0f};
  float lifeTimeSpeed = 0.2f;

  eng::Vec3& ConstraintPoint() { return constraintPoint; }
  void GetOwn();
  void UpdateTransform();
  void SetRotation(const eng::Vec3& parentPos);
  // A splat at the item's place, on `surface` when given; the item hides.
  void PlayDirtyEffect(eng::Transform* surface);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace mischief::harassmentrun
