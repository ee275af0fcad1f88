/*
 * Adds to a phase only while started and shows its sine, so starting again resumes the swing where
 * it stopped.
 */
#include "game/toolkit/TimerView.h"

#include <cmath>

#include "engine/scene/World.h"

namespace mischief {

void TimerView::Update() {
  if (!isStarted) return;
  time += world().clock.DeltaTime() * speed;
  progress = std::sin(time);
  if (clockHand) clockHand->SetLocalEulerAngles(eng::Vec3(0.0f, 0.0f, progress * angleRange));
}

}  // namespace mischief
