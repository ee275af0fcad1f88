#pragma once
#include "engine/scene/Math.h"
#include "engine/scene/Screen.h"

namespace mischief {

// Steering by a sideways drag, measured in reference units: the screen counts as 1080 wide
// whatever its size in pixels, so a gain tuned for a phone plays the same in a small window or
// a headless run.
namespace SidewaysDrag {
inline constexpr float REFERENCE_WIDTH = 1080.0f;
// A horizontal pointer movement in window pixels, in reference units.
inline float ReferenceDx(float pixels) {
  const int w = eng::Screen::Width();
  return w > 0 ? pixels * REFERENCE_WIDTH / static_cast<float>(w) : pixels;
}
// The reverse: reference units in window pixels (bots steering through the pointer).
inline float PixelDx(float reference) {
  return reference * static_cast<float>(eng::Screen::Width()) / REFERENCE_WIDTH;
}
}  // namespace SidewaysDrag

}  // namespace mischief
