#include "game/toolkit/GameLayers.h"

#include "engine/scene/GameObject.h"

namespace mischief::GameLayers {

void Name() {
  eng::Layers::SetLayerName(PLAYER, "Player");
  eng::Layers::SetLayerName(BOARD, "Board");
  eng::Layers::SetLayerName(SCENE_VIEW, "SceneView");
  eng::Layers::SetLayerName(CLOSE_UP, "CloseUp");
  eng::Layers::SetLayerName(TREASURE, "Treasure");
}

void SetLayerRecursively(eng::GameObject& go, int layer) {
  go.layer = layer;
  for (eng::Transform* child : go.transform().children())
    SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace mischief::GameLayers
