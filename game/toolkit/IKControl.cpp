/*
 * Fades a hand-reach weight in and out, then passes it with the target to the constraint.
 */
#include "game/toolkit/IKControl.h"

#include <algorithm>

#include "engine/anim/TwoBoneIK.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace mischief {

void IKControl::Start() {
  animator = eng::Ref<eng::Animator>(gameObject().GetComponent<eng::Animator>());
}

void IKControl::UseIK() {
  if (rightHandObj) ikActive = true;
}

void IKControl::NonUseIK() {
  if (rightHandObj) ikActive = false;
}

void IKControl::LateUpdate() {
  // Without an animator the weight does not change either.
  if (animator) OnAnimatorIK(eng::Time::DeltaTime());
}

void IKControl::OnAnimatorIK(float dt) {
  // min and max stop the fade exactly at its ends: 0.95 with dt 0.1 gives 1, not 1.15.
  if (ikActive && ikWeight < 1.0f) ikWeight = std::min(1.0f, ikWeight + 2.0f * dt);
  if (!ikActive && ikWeight > 0.0f) ikWeight = std::max(0.0f, ikWeight - 5.0f * dt);
  // The fade above runs even without a target, while goal_ keeps its last value.
  if (!rightHandObj) return;
  goal_ = HandGoal{rightHandObj->position(), rightHandObj->rotation(), ikWeight, ikWeight};
  if (auto* reach = gameObject().GetComponentInChildren<eng::TwoBoneIKConstraint>()) {
    reach->target = rightHandObj;
    reach->weight = ikWeight;
  }
}

}  // namespace mischief
