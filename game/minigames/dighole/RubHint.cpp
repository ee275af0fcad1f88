/*
 * Shows the hand only in the Dig phase of a running game with digAttempt still zero, and moves it
 * round the hole's centre.
 */
#include "game/minigames/dighole/RubHint.h"

#include <cmath>

#include "engine/scene/World.h"
#include "game/minigames/dighole/DigHoleGameManager.h"

namespace mischief::dighole {

void RubHint::Update() {
  eng::GameObject* h = hand.Get();
  if (!h) return;
  const DigHoleGameManager* g = DigHoleGameManager::GetInstance();
  const bool show = g && g->IsPlaying() && g->gamephase == DigHoleGameManager::GamePhase::Dig &&
                    g->digAttempt == 0;
  if (h->activeSelf() != show) h->SetActive(show);
  if (!show) return;
  // Scaled by frame time: at 0.8 turns per second a circle takes 1.25 seconds.
  angle_ += world().clock.DeltaTime() * TURNS_PER_SECOND * 6.2831853f;
  const eng::Vec3 c = g->HoleCentre();
  h->transform().SetPosition(
      c + eng::Vec3(CIRCLE_RADIUS * std::cos(angle_), HEIGHT, CIRCLE_RADIUS * std::sin(angle_)));
}

}  // namespace mischief::dighole
