/*
 * Reduces a stroke to a line that blocks of fog can be measured against.
 */
#include "game/minigames/windowclean/TouchLineOverlapCheck.h"

#include <cmath>

namespace mischief::windowclean {

namespace {
constexpr float DEG = 57.29577951f;
}

TouchLineOverlapCheck::TouchLineOverlapCheck(eng::Vec2 p1, eng::Vec2 p2) {
  const eng::Vec2 d = p2 - p1;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // Equal points keep the defaults, so nothing is divided by zero.
  if (len <= 0.0f) return;
  a = -d.y / len;
  b = d.x / len;
  c = -(p1.x * a + p1.y * b);
  angle = std::atan2(-a, b) * DEG;
  // d.x / d.y < 0 with d.y = 0 is false (a horizontal stroke takes s = -1).
  const float s = (d.y != 0.0f && d.x / d.y < 0.0f) ? 1.0f : -1.0f;
  // A level stroke gives 0.707 * 0.714 = 0.505, nearly doubling a block's reach.
  dividend = std::abs(std::cos((s * angle + 45.0f) / DEG) * DIVIDEND_SCALE);
}

float TouchLineOverlapCheck::Distance(eng::Vec2 p) const {
  return std::abs(a * p.x + b * p.y + c);
}

}  // namespace mischief::windowclean
