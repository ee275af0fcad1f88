#pragma once
#include "engine/scene/Math.h"

namespace mischief {

struct My3DMath {
  // One-sided ray-plane test: only a ray running along the normal's direction (dot > 1e-5)
  // meets the plane. The sign of the ray parameter is not checked, so a plane behind the origin
  // is still met. On a miss the point is zero and "No intersection" is logged.
  static bool RayIntersectPlane(eng::Vec3& intersection, const eng::Vec3& rayOrigin,
                                const eng::Vec3& rayDirection, const eng::Vec3& planePoint,
                                const eng::Vec3& planeNormal);
};

}  // namespace mischief
