/*
 * Walks the transform tree depth first, setting an object's own layer before it descends to the
 * children.
 */
#include "game/toolkit/SetLayerRecursively.h"

#include "engine/scene/GameObject.h"

namespace mischief {

void SetLayerRecursively(eng::GameObject& go, int layer) {
  go.layer = layer;
  for (eng::Transform* child : go.transform().children())
    SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace mischief
