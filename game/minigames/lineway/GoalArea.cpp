/*
 * Gives the goal's reach, which the manager compares with the pen's flat distance, and switches
 * the arrival effect on and off.
 */
#include "game/minigames/lineway/GoalArea.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Transform.h"

namespace mischief::lineway {

float GoalArea::Radius() const {
  return transform().lossyScale().x;
}

void GoalArea::ShowEffectOnReached() {
  if (_effect) _effect->Play();
  eng::Audio::Shared().Play("coin", 0.7f);
}

void GoalArea::HideEffectOnReached() {
  if (_effect) _effect->Stop();
}

}  // namespace mischief::lineway
