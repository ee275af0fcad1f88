#include "game/toolkit/CameraFitWidth.h"

#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"

namespace mischief {

float CameraFitWidth::FieldOfViewFor(float aspect) const {
  if (!(aspect > 0.0f) || aspect >= referenceAspect) return fieldOfView;
  constexpr float DEG = 3.14159265f / 180.0f;
  const float halfWidth = std::tan(fieldOfView * 0.5f * DEG) * referenceAspect;
  return 2.0f * std::atan(halfWidth / aspect) / DEG;
}

float CameraFitWidth::OrthographicSizeFor(float aspect) const {
  if (!(aspect > 0.0f) || aspect >= referenceAspect) return orthographicSize;
  return orthographicSize * referenceAspect / aspect;
}

void CameraFitWidth::LateUpdate() {
  // The camera widens its own view (Camera::minAspect, the same rule as FieldOfViewFor): it
  // keeps the view as designed, so the widening is never applied twice.
  if (auto* cam = gameObject().GetComponent<eng::Camera>()) {
    if (cam->orthographic)
      cam->orthographicSize = orthographicSize;
    else
      cam->fieldOfView = fieldOfView;
    cam->minAspect = referenceAspect;
  }
}

}  // namespace mischief
