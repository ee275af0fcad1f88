#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace mischief::treasurehunt {

inline const eng::Vec3 CAM_POS{0.0f, 1.0f, 3.7f};
inline const eng::Vec3 CAM_LOOK{0.0f, 0.78f, 0.0f};
inline constexpr float GLASS_PLANE_Z = 0.45f;  // the glass moves over this plane, before the body
// At rest to the right on screen (the camera looks along -z: screen right is world -x).
inline const eng::Vec3 GLASS_REST{-0.52f, 0.5f, GLASS_PLANE_Z};

// Builds the treasure-hunt stage: the room, the spot where the character stands (the tourist by
// default), the magnifying glass with its dragger and its lens view, the item bar with the reward
// button and the hint, wired into a TreasureHuntGameManager on the returned root.
eng::GameObject& BuildTreasureHuntTemplate();

}  // namespace mischief::treasurehunt
