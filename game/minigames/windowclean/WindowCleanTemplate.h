#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::windowclean {

// The window's glass: its lower left corner and size on the plane z = GLASS_Z.
inline constexpr float GLASS_X = -1.2f, GLASS_Y = 0.4f;
inline constexpr float GLASS_W = 2.4f, GLASS_H = 3.0f;
inline constexpr float GLASS_Z = 0.0f;

// Builds the window-clean stage: a house front with a big fogged window, the room behind it with
// the person walking, the cleaning tool and its dragger, the things stuck on the glass, the phase
// title and progress bar and the tutorial hint, wired into a WindowCleanGameManager on the root.
eng::GameObject& BuildWindowCleanTemplate();

}  // namespace mischief::windowclean
