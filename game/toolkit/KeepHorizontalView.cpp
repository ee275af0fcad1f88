/*
 * Fits a perspective or orthographic camera to narrow screens, using the aspect remembered by
 * Apply to tell when LateUpdate must fit it again.
 */
#include "game/toolkit/KeepHorizontalView.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace mischief {

float KeepHorizontalView::FovFor(float fov, float reference, float aspect) {
  if (aspect <= 0.0f || aspect >= reference) return fov;
  // The ratio scales the tangent, not the angle: 60 degrees at 1.25 becomes about 71.6, not 75.
  const float half = std::tan(glm::radians(fov) * 0.5f) * reference / aspect;
  return glm::degrees(2.0f * std::atan(half));
}

float KeepHorizontalView::SizeFor(float size, float reference, float aspect) {
  if (aspect <= 0.0f || aspect >= reference) return size;
  // Size is a length, so it scales directly: 5 * 0.5625 / 0.45 = 6.25.
  return size * reference / aspect;
}

void KeepHorizontalView::Apply() {
  auto* cam = gameObject().GetComponent<eng::Camera>();
  if (!cam) return;
  appliedAspect_ = cam->Aspect();
  if (cam->orthographic)
    cam->orthographicSize = SizeFor(orthographicSize, referenceAspect, appliedAspect_);
  else
    cam->fieldOfView = FovFor(fieldOfView, referenceAspect, appliedAspect_);
}

void KeepHorizontalView::LateUpdate() {
  const auto* cam = gameObject().GetComponent<eng::Camera>();
  // The tolerance keeps tiny aspect differences from overwriting a zoom.
  if (cam && std::abs(cam->Aspect() - appliedAspect_) > 1e-4f) Apply();
}

}  // namespace mischief
