#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace mischief {

// A hand that trails a moving tool at a fixed offset, tilting toward where it moves.
class HandFollowTarget : public eng::Component {
 public:
  eng::Ref<eng::Transform> target;
  eng::Vec3 offsetToTarget{0.0f};
  float cacheX = 0.0f;
  float cacheY = 0.0f;
  float speedRotateTheHand = 0.2f;
  bool isMovingLeft = false;
  bool isMovingDown = false;

 protected:
  void Start() override;
  void LateUpdate() override;
};

// Per axis, from `current` toward `goal` the short way round, by t clamped to [0, 1].
eng::Vec3 LerpAngles(const eng::Vec3& current, const eng::Vec3& goal, float t);

}  // namespace mischief
