/*
 * Sizes a start area from its transform and stops its particle effect, if it has one.
 */
#include "game/minigames/lineway/StartArea.h"

#include "engine/scene/Transform.h"

namespace mischief::lineway {

float StartArea::Radius() const {
  return transform().lossyScale().x;
}

void StartArea::StopEffect() {
  if (particle) particle->Stop();
}

}  // namespace mischief::lineway
