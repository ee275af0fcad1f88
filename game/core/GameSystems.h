#pragma once
#include "engine/scene/World.h"

namespace mischief {

// Adds the systems every game world runs on: input and its event system, UI, tweens, animation,
// particles and the ad network. The app and the game's tests build their worlds with it.
void CreateGameSystems(eng::World& world);

}  // namespace mischief
