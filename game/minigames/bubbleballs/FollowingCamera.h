#pragma once
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::bubbleballs {

// Follows the lowest active ball downward only: the height it moves to never rises and never
// goes below _bottomLimit; each frame the camera closes frame time x 1.5 of the rest of the way.
class FollowingCamera final : public eng::Component {
 public:
  static constexpr float FOLLOW_RATE = 1.5f;

  eng::Vec3 _offset{0.0f};
  float _bottomLimit = 0.5f;
  eng::Ref<eng::Camera> _camera;

  // A new start: the camera jumps to y and follows from there.
  void InitTargetPositionY(float y);
  // The lowest ball's height: taken only when below the current target.
  void TargetPositionY(float y);
  void MoveToTargetImmidately(float y);
  void MoveToTarget(float y);
  float MaxTargetPosY() const { return _maxTargetPosY; }

 protected:
  void LateUpdate() override;

 private:
  float _maxTargetPosY = 0.0f;
};

}  // namespace mischief::bubbleballs
