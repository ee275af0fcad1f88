#pragma once
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"

namespace mischief {

// Keeps what its camera shows across the screen on screens narrower than a reference shape
// (9:16 by default): there a perspective camera's vertical field of view, or an orthographic
// camera's size, grows so the view is as wide as at the reference, and a level framed for 9:16
// keeps its sides on a 9:19.5 phone. On wider screens the camera's own values hold. It sets the
// camera when it wakes and again when the screen's shape changes, so a zoom between (a tween of
// the size) is left alone.
class KeepHorizontalView final : public eng::Component {
 public:
  float fieldOfView = 50.0f;      // vertical, at the reference shape
  float orthographicSize = 5.0f;  // at the reference shape
  float referenceAspect = 9.0f / 16.0f;

  // The vertical field of view that shows as much across at `aspect` as `fov` does at
  // `reference`.
  static float FovFor(float fov, float reference, float aspect);
  static float SizeFor(float size, float reference, float aspect);
  void Apply();

 protected:
  void Awake() override { Apply(); }
  void LateUpdate() override;

 private:
  float appliedAspect_ = 0.0f;
};

}  // namespace mischief
