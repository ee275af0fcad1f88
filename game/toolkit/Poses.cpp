/*
 * Settles the pose number once at start, keeping the drawn value in pose, and passes it to an
 * animator found on the object or its children.
 */
#include "game/toolkit/Poses.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"

namespace mischief {

void poses::Start() {
  if (pose <= 0 || pose > 12) pose = eng::Random::Global().Range(1, 12);
  if (auto* animator = gameObject().GetComponentInChildren<eng::Animator>())
    animator->SetInteger("pose", pose);
}

}  // namespace mischief
