#pragma once
#include <string>

namespace eng {
class World;
}

namespace mischief {

// The mini-game kinds of this build: each registers its stage manager and its bot.
void RegisterKinds();
// Every scene of the game with its services: loader, game (with the town's shop button) and town.
void RegisterGameScenes(eng::World& world);

}  // namespace mischief
