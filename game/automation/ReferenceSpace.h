#pragma once
#include "engine/scene/Math.h"

namespace mischief {

// Scripts, recordings and UI dumps speak in the game's 1080x1920 reference space, origin top
// left, y down: the space of its canvases (which blend width and height equally), so a point
// given there lands on the same UI element whatever the window's shape.
namespace ReferenceSpace {
inline constexpr float WIDTH = 1080.0f;
inline constexpr float HEIGHT = 1920.0f;
inline constexpr float MATCH_WIDTH_OR_HEIGHT = 0.5f;

// Window pixels per reference unit for the current Screen size.
float Scale();
eng::Vec2 ToWindow(eng::Vec2 reference);
eng::Vec2 ToReference(eng::Vec2 window);
}  // namespace ReferenceSpace

}  // namespace mischief
