/*
 * Solves for the ray parameter t at which the ray meets the plane. The direction need not be unit
 * length, since dividing by d cancels its scale: from the origin along (0, 0, 2), a plane through
 * (0, 0, 6) with normal (0, 0, 1) gives d = 2, t = 3 and a hit at z = 6.
 */
#include "game/toolkit/My3DMath.h"

#include "engine/scene/Log.h"

namespace mischief {

bool My3DMath::RayIntersectPlane(eng::Vec3& intersection, const eng::Vec3& rayOrigin,
                                 const eng::Vec3& rayDirection, const eng::Vec3& planePoint,
                                 const eng::Vec3& planeNormal) {
  const float d = glm::dot(planeNormal, rayDirection);
  if (d > 1e-5f) {
    const float t = glm::dot(planePoint - rayOrigin, planeNormal) / d;
    intersection = rayOrigin + rayDirection * t;
    return true;
  }
  eng::LogLine("No intersection");
  intersection = eng::VEC3_ZERO;
  return false;
}

}  // namespace mischief
