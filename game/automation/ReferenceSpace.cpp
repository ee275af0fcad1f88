#include "game/automation/ReferenceSpace.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Screen.h"

namespace mischief::ReferenceSpace {

float Scale() {
  // The canvas's own rule, in the same float steps, so pixels agree with the UI's hit tests.
  const float rx = static_cast<float>(eng::Screen::Width()) / WIDTH;
  const float ry = static_cast<float>(eng::Screen::Height()) / HEIGHT;
  return std::max(std::min(rx, ry), 1e-6f);
}

eng::Vec2 ToWindow(eng::Vec2 reference) {
  return reference * Scale();
}

eng::Vec2 ToReference(eng::Vec2 window) {
  return window / Scale();
}

}  // namespace mischief::ReferenceSpace
