#pragma once
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace mischief {

// Registers "TownScene" (replacing any earlier builder of that name) and the town's autoplay
// strategy. `addServices` runs at the start of each build, as RegisterScenes does for the
// other scenes.
void RegisterTownScene(eng::World& world, std::function<void(eng::World&)> addServices = nullptr);

// Builds the town scene in the current world: services, camera, room, canvas and TownManager.
void BuildTown(eng::World& world);

// Makes the game scene's go-to-town button a TownShopOpenBtn with its badge: the button
// "_goToTownBtn" under `inGameCanvas` when there is one, else a new one. Returns the button.
eng::GameObject& AddTownShopOpenBtn(eng::GameObject& inGameCanvas);

}  // namespace mischief
