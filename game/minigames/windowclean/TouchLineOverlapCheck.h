#pragma once
#include "engine/scene/Math.h"

namespace mischief::windowclean {

// The line through two points in normal form (a x + b y + c = 0, (a, b) a unit normal), its
// direction in degrees, and the divisor that widens a block's reach across it by its slant.
struct TouchLineOverlapCheck {
  float a = 0, b = 0, c = 0, angle = 0, dividend = 1;

  static constexpr float DIVIDEND_SCALE = 0.71428573f;
  TouchLineOverlapCheck() = default;
  TouchLineOverlapCheck(eng::Vec2 p1, eng::Vec2 p2);
  float Distance(eng::Vec2 p) const;  // |a x + b y + c|
};

}  // namespace mischief::windowclean
