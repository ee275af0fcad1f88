#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::shuffle {

// Builds the shuffle stage: a room with a table, three snack boxes on the "Box" layer, the
// insects of the item menu on the table's front edge, the prankster, the victim variants (each
// holding a phone), the camera rig with its four views, the item menu and the tap hint, wired
// into a BugGameManager on the returned root.
eng::GameObject& BuildShuffleTemplate();

// Where things stand (world units; the camera looks along +z).
inline constexpr float TABLE_HEIGHT = 0.75f;
inline constexpr float BOX_SPACING = 0.4f;
inline constexpr float BOX_SIZE = 0.22f;
inline constexpr float BOX_Z = -0.05f;

}  // namespace mischief::shuffle
