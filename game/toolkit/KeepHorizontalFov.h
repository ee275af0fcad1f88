#pragma once
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"

namespace mischief {

// Keeps what its camera shows across the screen on screens narrower than a reference shape
// (9:16 by default): there the vertical field of view widens so the horizontal one stays as
// it is at the reference, and a level framed for 9:16 keeps its sides on a 9:19.5 phone.
// On wider screens the camera's own field of view holds.
class KeepHorizontalFov final : public eng::Component {
 public:
  float fieldOfView = 50.0f;  // vertical, at the reference shape
  float referenceAspect = 9.0f / 16.0f;

  // The vertical field of view that shows as much across at `aspect` as `fov` does at
  // `reference`.
  static float FovFor(float fov, float reference, float aspect);
  void Apply();

 protected:
  void Awake() override { Apply(); }
  void LateUpdate() override { Apply(); }
};

}  // namespace mischief
