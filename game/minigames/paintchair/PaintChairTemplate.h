#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace mischief::paintchair {

// The camera's two places: over the seat while painting, back in the room for the prank.
inline const eng::Vec3 PAINT_CAM_POS{0.0f, 2.45f, -2.45f};
inline const eng::Vec3 PAINT_CAM_LOOK{0.0f, 0.62f, 0.0f};
inline const eng::Vec3 SCENE_CAM_POS{0.5f, 2.1f, -5.2f};
inline const eng::Vec3 SCENE_CAM_LOOK{0.45f, 0.95f, 0.3f};
inline constexpr float STAND_SPEED = 18.0f;   // degrees a second about y
inline constexpr float INTRO_SECONDS = 1.8f;  // the intro calls GoToPaint at its end

// Builds the paint-chair stage: the room, the turning stand with the seats, the brush, the
// victims, the paint bar and the two sequences, wired into a PaintChairGameManager on the
// returned root.
eng::GameObject& BuildPaintChairTemplate();

}  // namespace mischief::paintchair
