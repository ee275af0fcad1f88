/*
 * Recomputes the camera's field of view from the stored fieldOfView, so repeated calls do not add
 * up.
 */
#include "game/toolkit/KeepHorizontalFov.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace mischief {

float KeepHorizontalFov::FovFor(float fov, float reference, float aspect) {
  if (aspect <= 0.0f || aspect >= reference) return fov;
  // At fov 90, reference 0.5625 and aspect 0.45, half is 1.25, giving about 102.7 degrees.
  const float half = std::tan(glm::radians(fov) * 0.5f) * reference / aspect;
  return glm::degrees(2.0f * std::atan(half));
}

void KeepHorizontalFov::Apply() {
  if (auto* cam = gameObject().GetComponent<eng::Camera>())
    cam->fieldOfView = FovFor(fieldOfView, referenceAspect, cam->Aspect());
}

}  // namespace mischief
