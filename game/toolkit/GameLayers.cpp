/*
 * Names the fixed layers and sets which of them ignore each other.
 */
#include "game/toolkit/GameLayers.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"

namespace mischief::GameLayers {

void Register() {
  eng::Layers::SetLayerName(PLAYER, "Player");
  eng::Layers::SetLayerName(OUT_OF_PLAY, "OutOfPlay");
  eng::Layers::SetLayerName(BOARD, "Board");
  eng::Layers::SetLayerName(LOCK, "Lock");
  eng::Layers::SetLayerName(AGENT, "Agent");
  eng::Layers::SetLayerName(HAZARD, "Hazard");
  eng::Layers::SetLayerName(ANIMAL, "Animal");
  eng::Layers::SetLayerName(SPRING, "Spring");
}

void ApplyCollisionMatrix() {
  // BOARD, LOCK and OUT_OF_PLAY itself are left out to keep those contacts; a new layer that
  // should ignore scraps must be added here.
  for (int other : {PLAYER, AGENT, HAZARD, ANIMAL, SPRING})
    eng::Physics::IgnoreLayerCollision(OUT_OF_PLAY, other, true);
}

}  // namespace mischief::GameLayers
