/*
 * Gives the fixed layer numbers their names and switches off collisions between out-of-play bodies
 * and the five layers of active actors.
 */
#include "game/toolkit/FixedLayers.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"

namespace mischief::FixedLayers {

void Register() {
  eng::Layers::SetLayerName(PLAYER, "Player");
  eng::Layers::SetLayerName(OUT_OF_PLAY, "OutOfPlay");
  eng::Layers::SetLayerName(BOARD, "Plank");
  eng::Layers::SetLayerName(LOCK, "Lock");
  eng::Layers::SetLayerName(AGENT, "Agent");
  eng::Layers::SetLayerName(HAZARD, "Hazard");
  eng::Layers::SetLayerName(ANIMAL, "Animal");
  eng::Layers::SetLayerName(SPRING, "Spring");
}

void ApplyCollisionMatrix() {
  // BOARD, LOCK and OUT_OF_PLAY itself are not listed, so this loop leaves those pairs as they
  // are.
  for (int other : {PLAYER, AGENT, HAZARD, ANIMAL, SPRING})
    eng::Physics::IgnoreLayerCollision(OUT_OF_PLAY, other, true);
}

}  // namespace mischief::FixedLayers
