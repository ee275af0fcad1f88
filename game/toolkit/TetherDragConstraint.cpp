/*
 * Pulls a point beyond the reach back to the edge of a circle around the anchor; without an
 * anchor, points pass unchanged.
 */
#include "game/toolkit/TetherDragConstraint.h"

namespace mischief {

eng::Vec3 TetherDragConstraint::ConstraintPosition(const eng::Vec3& position) {
  if (!anchor) return position;
  const eng::Vec3 a = anchor->position();
  const eng::Vec2 d(position.x - a.x, position.z - a.z);
  const float r = glm::length(d);
  // The second test keeps a zero distance out of the division below.
  if (r <= reach || r <= 0.0f) return position;
  // With reach 1 and d (3, 4), r is 5 and the offset shrinks to (0.6, 0.8).
  const eng::Vec2 p = eng::Vec2(a.x, a.z) + d * (reach / r);
  return eng::Vec3(p.x, position.y, p.y);
}

}  // namespace mischief
