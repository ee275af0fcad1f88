#pragma once
#include "engine/input/PointerEventData.h"
#include "engine/scene/Math.h"

namespace mischief {

// A pointer's screen position as the touch streams carry it: (x, y, 0) in window pixels.
inline eng::Vec3 ScreenPoint(const eng::PointerEventData& e) {
  return eng::Vec3(e.position.x, e.position.y, 0.0f);
}

}  // namespace mischief
