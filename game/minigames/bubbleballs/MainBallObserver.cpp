/*
 * Merges the position reports of all watched balls into one lowest height per batch. The
 * subscriptions made in ResetStream feed batchMin_, and FixedUpdate hands it on and clears it
 * every BATCH_STEPS steps.
 */
#include "game/minigames/bubbleballs/MainBallObserver.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace mischief::bubbleballs {

void MainBallObserver::Start() {
  ResetStream();
}

// Dropping the half-filled batch first keeps heights gathered before the call out of the next
// report.
void MainBallObserver::ResetStream() {
  batchMin_.reset();
  steps_ = 0;
  for (const auto& b : _balls) {
    if (!b) continue;
    b->SetDeactiveMaterial(_deactiveBallMaterial);
    b->BallPosition()
        .Subscribe([this, ball = b](const eng::Vec3& p) {
          if (!ball || !ball->IsActivated() || !ball->gameObject().activeInHierarchy()) return;
          batchMin_ = batchMin_ ? std::min(*batchMin_, p.y) : p.y;
        })
        .AddTo(*this);
  }
}

void MainBallObserver::FixedUpdate() {
  if (++steps_ < BATCH_STEPS) return;
  steps_ = 0;
  // A batch in which no active ball moved has no lowest height: nothing to report.
  if (batchMin_ && onMinPositionY) onMinPositionY(*batchMin_);
  batchMin_.reset();
}

}  // namespace mischief::bubbleballs
