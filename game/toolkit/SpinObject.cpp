/*
 * Multiplies each step's small turn on the right of the current rotation, so the spin is about the
 * object's own z axis.
 */
#include "game/toolkit/SpinObject.h"

#include "engine/scene/World.h"

namespace mischief {

void SpinObject::FixedUpdate() {
  if (!_transform) return;
  _transform->SetRotation(
      _transform->rotation() *
      eng::AngleAxis(_spinSpeed * eng::Time::FIXED_DELTA_TIME, eng::VEC3_FORWARD));
}

}  // namespace mischief
