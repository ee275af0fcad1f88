#pragma once
#include <vector>

#include "engine/scene/Transform.h"
#include "game/minigames/pressshortcut/Keycap.h"

namespace mischief::pressshortcut {

// Key pitch in world units, and where the playable block of keys lies: its left edge and the
// centre of its top row (rows run toward -z).
inline constexpr float KEY_PITCH = 0.38f;
inline constexpr float KEY_BLOCK_LEFT = -2.28f;
inline constexpr float KEY_TOP_ROW_Z = 0.55f;
inline constexpr float KEY_TOP_Y = 0.14f;

// The keyboard on the desk (its top at y = 0): the playable keys of KeyboardKeys() with their
// labels baked into one texture, and blank keys to its right.
std::vector<Keycap*> BuildKeyboard(eng::Transform& parent);
// Where a key's centre sits (its top).
eng::Vec3 KeyCentre(float column, int row, float width);

}  // namespace mischief::pressshortcut
