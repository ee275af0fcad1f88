#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::match3d {

// Where the table and the slots stand (world units; the camera looks down along +z). The pile's
// grid spans x -1.5..0.75 and z -0.5..2.5 at the table top, y 0.
inline constexpr float TABLE_MIN_X = -1.95f, TABLE_MAX_X = 1.2f;
inline constexpr float TABLE_MIN_Z = -0.95f, TABLE_MAX_Z = 2.95f;
inline constexpr float SLOT_Z = -1.65f;
inline constexpr float HOLE_X = -0.375f;  // the gap between the slots, under the gates
inline constexpr float SLOT_OFFSET = 0.6f;

// Builds the match-3D stage: a rimmed table for the pile, the tray in front of it with the two
// slots and the gated gap between them, the merge effect, the dragger, the camera and the
// pointing-finger hint, wired into a Match3DGameManager on the returned root.
eng::GameObject& BuildMatch3DTemplate();

}  // namespace mischief::match3d
