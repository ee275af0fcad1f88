#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace mischief {

// Follows a target at the offset it had at start: with x locked it tracks y and z exactly,
// otherwise it closes a fixed fraction of the gap each frame. Stands still once the running
// mini-game is won or between phases.
class CameraFollow : public eng::Component {
 public:
  eng::Ref<eng::Transform> target;
  eng::Vec3 offsetToTarget{0.0f};
  bool isLock_axisX = false;
  bool isLock = false;
  float cameraFollowSpeed = 0.03f;

  void InitFirstPosition();

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace mischief
