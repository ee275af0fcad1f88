#include "GameModules.h"

#include "engine/scene/World.h"
#include "game/core/Scenes.h"
#include "game/minigames/KindList.h"
#include "game/town/TownScene.h"

namespace mischief {

void RegisterGameModules() {
  RegisterAllKinds();
}

void RegisterGameScenes(eng::World& world) {
  RegisterScenes(world);
  RegisterTownScene(world);
  // The game scene also carries the town's shop button; the town builds on the core, so it is
  // added here rather than by the core's own scene builder.
  world.RegisterScene(GAME_SCENE, [](eng::World& w) {
    BuildGameScene(w);
    for (eng::GameObject* root : w.RootObjects())
      if (root->name == "inGameCanvas") AddTownShopOpenBtn(*root);
  });
}

}  // namespace mischief
