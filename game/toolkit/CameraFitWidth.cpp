#include "game/toolkit/CameraFitWidth.h"

#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"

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
  if (auto* cam = gameObject().GetComponent<eng::Camera>()) {
    const int h = eng::Screen::Height();
    const float aspect =
        h > 0 ? static_cast<float>(eng::Screen::Width()) / static_cast<float>(h) : referenceAspect;
    if (cam->orthographic)
      cam->orthographicSize = OrthographicSizeFor(aspect);
    else
      cam->fieldOfView = FieldOfViewFor(aspect);
  }
}

}  // namespace mischief
