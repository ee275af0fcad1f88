#pragma once

namespace eng {
class World;
}

namespace mischief {

// Adds the mini-game kinds (stage managers, templates, autoplay strategies) that this build
// carries. Runs before the catalogue is read: the catalogue may only name kinds added here.
void RegisterGameModules();
// Every scene of the game with its services: loader, game (with the town's shop button) and town.
void RegisterGameScenes(eng::World& world);

}  // namespace mischief
