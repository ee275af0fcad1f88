#pragma once
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief {

// Moves and turns its camera with tweens (default ease) and remembers where it began.
class SimpleCamera : public eng::Component {
 public:
  eng::Vec3 originalPos{0.0f};
  eng::Vec3 originalRot{0.0f};  // Euler degrees
  eng::Ref<eng::Camera> cam;

  eng::Camera* GetCamera() const { return cam.Get(); }
  void MoveTo(const eng::Vec3& position, const eng::Vec3& rotation, float duration);
  void MoveTo(const eng::Vec3& position, float duration);
  void ChangeSize(float size, float duration);  // orthographic size
  // Places the camera `offset` units back from `point` along its own forward axis.
  void LookAt(const eng::Vec3& point, float offset);
  void LookAtSlow(const eng::Vec3& point, float offset, float duration);
  void MoveToOriginal(float duration);

 protected:
  void Awake() override;
};

}  // namespace mischief
