#pragma once
#include "engine/scene/Math.h"

namespace mischief {

// Scripts, recordings and UI dumps speak in the game's 1080x1920 reference space, origin top
// left, y down: the space of its canvases (scaled by the smaller of the width and the height
// ratio, so never narrower nor shorter than 1080x1920), so a point given there lands on the same
// UI element whatever the window's shape.
namespace ReferenceSpace {
inline constexpr float WIDTH = 1080.0f;
inline constexpr float HEIGHT = 1920.0f;

// Window pixels per reference unit for the current Screen size.
float Scale();
eng::Vec2 ToWindow(eng::Vec2 reference);
eng::Vec2 ToReference(eng::Vec2 window);
}  // namespace ReferenceSpace

}  // namespace mischief
