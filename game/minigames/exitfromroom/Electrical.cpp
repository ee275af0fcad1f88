/*
 * Keeps the hazard object's active state matched to bElectOn, from waking through each switch.
 */
#include "game/minigames/exitfromroom/Electrical.h"

namespace mischief::exitfromroom {

void Electrical::Awake() {
  if (electrical) electrical->SetActive(bElectOn);
}

void Electrical::Elect(bool on) {
  bElectOn = on;
  if (electrical) electrical->SetActive(on);
}

void Electrical::DeathIntervalTimer() {
  Death = false;
  // Drops a pending wait, so a second kill restarts the full deathInterval.
  CancelInvoke();
  Invoke(deathInterval, [this] { Death = true; });
}

eng::GameObject* Electrical::CreateSmokeEffect(eng::Transform& t) {
  if (!smokeParticle) return nullptr;
  return &smokeParticle.Instantiate(&t);
}

}  // namespace mischief::exitfromroom
