#pragma once
#include "engine/scene/Transform.h"

namespace mischief::baseballfist {

// The game-show stage the duel is fought on: a wooden floor with a spot for each duellist (the
// player's at -x, the rival's at +x, both on z = 0), a striped curtain behind toward +z and
// lamps along its top.
void BuildArena(eng::Transform& parent, float spotX);

}  // namespace mischief::baseballfist
