#include "game/core/EffectManager.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Singletons.h"
#include "engine/scene/World.h"

namespace mischief {

void EffectManager::Awake() {
  eng::RegisterNewestWins(Singleton, *this, false);
}

// The stage's own camera is the one drawn last (the deepest enabled one); the confetti bursts in
// front of it, wherever the stage has put it, so every kind's win shows it.
void EffectManager::PlayConfetti() {
  // A party popper's sound: every kind's win has it.
  eng::Audio::Shared().Play("pop");
  eng::Audio::Shared().Play("whoosh", 0.5f);
  const eng::Camera* view = nullptr;
  for (eng::Camera* cam : world().FindObjectsOfType<eng::Camera>())
    if (cam->enabled() && cam->gameObject().activeInHierarchy() && cam->targetTexture == nullptr &&
        (!view || cam->depth > view->depth))
      view = cam;
  const size_t n = _confettis.size();
  for (size_t i = 0; i < n; ++i) {
    eng::ParticleSystem* confetti = _confettis[i].Get();
    if (!confetti) continue;
    if (view) {
      const eng::Transform& c = view->transform();
      const float side =
          n > 1 ? (static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f) * 2.0f : 0.0f;
      confetti->transform().SetPosition(c.position() + c.forward() * CONFETTI_AHEAD +
                                        c.up() * CONFETTI_ABOVE +
                                        c.right() * side * CONFETTI_SPREAD);
    }
    confetti->Play();
  }
}

void EffectManager::StopConfetti() {
  for (auto& confetti : _confettis)
    if (confetti) confetti->Stop(eng::StopBehavior::StopEmittingAndClear);
}

}  // namespace mischief
