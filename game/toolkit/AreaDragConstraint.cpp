#include "game/toolkit/AreaDragConstraint.h"

#include <algorithm>

namespace mischief {

namespace {
float ClampAxis(float v, float c, float size) {
  // min of max, not std::clamp: a negative size from scene data must not be undefined.
  return std::min(std::max(v, c - size * 0.5f), c + size * 0.5f);
}
}  // namespace

eng::Vec3 AreaDragConstraint::ConstraintPosition(const eng::Vec3& position) {
  eng::Vec3 p = position;
  if (isXDirection) p.x = ClampAxis(p.x, center.x, sizeX);
  if (isYDirection) p.y = ClampAxis(p.y, center.y, sizeY);
  if (isZDirection) p.z = ClampAxis(p.z, center.z, sizeZ);
  return p;
}

}  // namespace mischief
