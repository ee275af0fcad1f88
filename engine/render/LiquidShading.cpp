#include "engine/render/LiquidShading.h"

#include <algorithm>
#include <cmath>

namespace eng {

float LiquidFillFraction(const Material& m) {
  const float empty = m.GetFloat("_FillEmpty", 1.0f);
  const float full = m.GetFloat("_FillFull", 0.5f);
  const float span = empty - full;
  const float fill = m.GetFloat("_FillAmount", empty - 0.5f * span);
  // Equal ends leave no range to place the surface in: the level is all or nothing.
  if (std::abs(span) < 1e-6f) return fill == empty ? 0.0f : 1.0f;
  const float f = (empty - fill) / span;
  return std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
}

}  // namespace eng
