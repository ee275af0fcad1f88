/*
 * Tests whether a position in metres falls inside a polygon of integer points.
 */
#include "game/minigames/windowclean/FogClip.h"

namespace mischief::windowclean {

bool InsideOutline(const std::vector<IntPoint>& outline, eng::Vec2 p) {
  const double x = p.x * POINT_SCALE, y = p.y * POINT_SCALE;
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const double xi = static_cast<double>(outline[i].x), yi = static_cast<double>(outline[i].y);
    const double xj = static_cast<double>(outline[j].x), yj = static_cast<double>(outline[j].y);
    // A level edge fails the first test, so yj - yi is never zero in the division.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

}  // namespace mischief::windowclean
