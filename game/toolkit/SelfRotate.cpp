/*
 * While isPlay is set, each frame adds its share of the spin to the Euler angles; the way back to
 * zero is left to a tween.
 */
#include "game/toolkit/SelfRotate.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace mischief {

void SelfRotate::Update() {
  if (!isPlay) return;
  transform().SetEulerAngles(transform().eulerAngles() + rotationAxis * eng::Time::DeltaTime());
}

void SelfRotate::ResetRotation() {
  // Cleared first, or Update would go on adding to the angles that the tween drives.
  isPlay = false;
  eng::Tweens::Rotate(transform(), eng::VEC3_ZERO, 0.5f);
}

}  // namespace mischief
