#include "game/core/EffectManager.h"

#include "engine/scene/Singletons.h"

namespace mischief {

void EffectManager::Awake() { eng::RegisterNewestWins(Singleton, *this, false); }

void EffectManager::PlayConfetti() {
  for (auto& confetti : _confettis)
    if (confetti) confetti->Play();
}

void EffectManager::StopConfetti() {
  for (auto& confetti : _confettis)
    if (confetti) confetti->Stop(eng::StopBehavior::StopEmittingAndClear);
}

}  // namespace mischief
