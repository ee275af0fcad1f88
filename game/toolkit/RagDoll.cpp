/*
 * Start draws the delay and Update adds up frame time until it is exceeded; from then on, each
 * frame switches off an animator it finds enabled.
 */
#include "game/toolkit/RagDoll.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"

namespace mischief {

void RagDoll::Start() {
  time = eng::Random::Global().Range(1.0f, 4.0f);
}

void RagDoll::Update() {
  counter += eng::Time::DeltaTime();
  if (counter <= time) return;
  if (auto* animator = gameObject().GetComponentInChildren<eng::Animator>())
    if (animator->enabled()) animator->SetEnabled(false);
}

}  // namespace mischief
