#include "game/minigames/pullthepin/PinView.h"

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/pullthepin/PullThePinLayout.h"

namespace mischief::pullthepin {

// The pull follows the pin's own length, whichever way it is turned (the extent of its drawn
// bounds along world x would shrink to nothing for an upright pin).
void PinView::Awake() {
  originalPos = transform().position();
  isAtOriginal = true;
  pulledPos = originalPos - (length - PIN_KEEP_IN) * transform().right();
}

void PinView::Move(eng::Vec2 direction, bool isTap) {
  if (isLocked) return;
  const eng::Vec3 target = isAtOriginal ? pulledPos : originalPos;
  const eng::Vec3 at = transform().position();
  if (!isTap && direction.x * (target.x - at.x) + direction.y * (target.y - at.y) <= SWIPE_TOWARD)
    return;
  if (glm::dot(target - at, target - at) < 1e-10f) return;
  isAtOriginal = !isAtOriginal;
  isLocked = true;
  eng::Audio::Shared().Play("whoosh");
  eng::Tweens::Move(transform(), target, MOVE_SECONDS).OnComplete([this] { isLocked = false; });
}

}  // namespace mischief::pullthepin
