#pragma once
#include <functional>

#include "engine/scene/World.h"

namespace mischief {

inline constexpr const char* LOADER_SCENE = "LoaderScene";
inline constexpr const char* GAME_SCENE = "GameScene";
inline constexpr const char* TOWN_SCENE = "TownScene";

// Registers the loader, game and town scenes with the world. Services that live in every scene
// (ads, analytics) are added by `addServices`, called at the start of each scene's build.
void RegisterScenes(eng::World& world, std::function<void(eng::World&)> addServices = nullptr);

void BuildLoaderScene(eng::World& world);
void BuildGameScene(eng::World& world);
// The town's content comes with the town itself; until then it is a room with a way back.
void BuildTownScene(eng::World& world);

}  // namespace mischief
