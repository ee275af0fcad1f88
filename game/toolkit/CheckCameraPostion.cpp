/*
 * Counts main-colour particles that enter during play and calls the callback with posY, latching
 * isTrigger so later entries return early.
 */
#include "game/toolkit/CheckCameraPostion.h"

#include "engine/scene/Transform.h"
#include "game/toolkit/RunningGame.h"

namespace mischief {

void CheckCameraPostion::Awake() {
  posY = transform().position().y;
}

void CheckCameraPostion::Init(std::function<void(float)> callback) {
  posY = transform().position().y;
  Ontrigger = std::move(callback);
  triggerCount = 0;
}

void CheckCameraPostion::OnParticleEnter(bool isMainColor) {
  if (!isMainColor || isTrigger || !RunningGame::IsPlaying()) return;
  // Entries one to four raise the count from 0 to 4; the fifth finds 4 > 3 and fires.
  if (triggerCount > 3) {
    isTrigger = true;
    if (Ontrigger) Ontrigger(posY);
  } else {
    ++triggerCount;
  }
}

}  // namespace mischief
