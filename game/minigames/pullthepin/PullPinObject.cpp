/*
 * Carries out a ball's single hit: subscribers are told, dust and a sound are played, and the ball
 * is destroyed.
 */
#include "game/minigames/pullthepin/PullPinObject.h"

#include "engine/audio/Audio.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/pullthepin/PullThePinGameManager.h"

namespace mischief::pullthepin {

eng::Subject<bool>& PullPinObject::Hit() {
  static eng::Subject<bool> hit;
  return hit;
}

void PullPinObject::GetHit(bool isRival) {
  if (isHit_) return;
  // Set before the event goes out, so a subscriber or a second contact finds the ball already
  // counted.
  isHit_ = true;
  Hit().OnNext(isRival);
  if (PullThePinGameManager* game = PullThePinGameManager::GetInstance();
      game && game->DustParticlePrefab()) {
    // Parented to the manager rather than the ball, so the dust outlasts it.
    eng::GameObject& dust = game->DustParticlePrefab().Instantiate(
        transform().position(), eng::Quat(1, 0, 0, 0), &game->transform());
    if (auto* ps = dust.GetComponent<eng::ParticleSystem>()) {
      ps->SetStartColor(dustColor);
      ps->Play();
    }
  }
  eng::Audio::Shared().Play("pop");
  eng::Destroy(gameObject());
}

}  // namespace mischief::pullthepin
