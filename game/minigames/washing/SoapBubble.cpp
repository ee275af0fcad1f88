/*
 * Picks a bubble's size once, at its start, and leaves the growing to a tween.
 */
#include "game/minigames/washing/SoapBubble.h"

#include "engine/scene/Transform.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"

namespace mischief::washing {

void SoapBubble::Start() {
  size = eng::Random::Global().Range(MinSize, MaxSize);
  // Read before the scale is zeroed, or the bubble would stay at nothing.
  const eng::Vec3 full = transform().localScale() * size;
  transform().SetLocalScale(eng::Vec3(0.0f));
  eng::Tweens::Scale(transform(), full, GROW_SECONDS);
}

}  // namespace mischief::washing
