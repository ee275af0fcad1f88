#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"

namespace mischief::windowclean {

// Terrain points are integers: POINT_SCALE to a metre of the window's plane.
inline constexpr float POINT_SCALE = 1000.0f;
struct IntPoint {
  int64_t x = 0, y = 0;
  bool operator==(const IntPoint&) const = default;
};
inline IntPoint ToIntPoint(eng::Vec2 p) {
  return {static_cast<int64_t>(p.x * POINT_SCALE), static_cast<int64_t>(p.y * POINT_SCALE)};
}

// A rectangle of terrain space: minimum x, minimum y, maximum x, maximum y.
struct ClipBounds {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool Empty() const { return xMax <= xMin || yMax <= yMin; }
};

// What the fog asks of a cutter: where it may cut, its outline, and whether a block of fog may
// be touched by the cut.
class IClip {
 public:
  virtual ~IClip() = default;
  virtual ClipBounds GetBounds() const = 0;
  virtual std::vector<IntPoint> GetVertices() const = 0;
  // `point` is the block's centre in terrain space, `size` its edge.
  virtual bool CheckBlockOverlapping(eng::Vec2 point, float size) const = 0;
};

// Whether `p` (terrain space) lies inside the closed outline (even-odd rule).
bool InsideOutline(const std::vector<IntPoint>& outline, eng::Vec2 p);

}  // namespace mischief::windowclean
