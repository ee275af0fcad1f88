/*
 * Moves a key cap between its resting and pressed heights and colours it once it belongs to the
 * shortcut. Start records both heights, so it has to run before Press. SetTargetKey marks the key,
 * and from then on Press switches it between the manager's two colours. The manager reads
 * isPressed, which changes at once, while the cap itself follows by tween.
 */
#include "game/minigames/pressshortcut/Keycap.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/pressshortcut/PressShortcutManager.h"

namespace mischief::pressshortcut {

void Keycap::Start() {
  originalY = transform().localPosition().y;
  pressedY = originalY - PRESS_DEPTH;
}

void Keycap::SetTargetKey() {
  isTarget = true;
  if (manager) SetColor(manager->targetColor);
}

void Keycap::Press(bool pressed) {
  isPressed = pressed;
  // Ends any move still running or waiting, so a release inside the 0.1 second press delay is not
  // followed by a late sink.
  eng::Tweens::Kill(transform());
  if (pressed) {
    eng::Tweens::MoveLocalY(transform(), pressedY, PRESS_SECONDS)
        .SetDelay(PRESS_DELAY)
        .SetLink(*this);
    eng::Audio::Shared().Play("click");
  } else {
    eng::Tweens::MoveLocalY(transform(), originalY, RELEASE_SECONDS).SetLink(*this);
  }
  if (isTarget && manager) SetColor(pressed ? manager->pressedColor : manager->targetColor);
}

float Keycap::MinimumDistance(const eng::Vec3& point) const {
  auto flat = [&point](const eng::Vec3& p) {
    return glm::length(eng::Vec2(point.x - p.x, point.z - p.z));
  };
  float best = flat(transform().position());
  for (const auto& t : additionalPostionCheck)
    if (t) best = std::min(best, flat(t->position()));
  return best;
}

void Keycap::SetColor(const eng::Color& c) {
  if (cap && cap->sharedMaterial()) cap->material().SetColor(c);
}

}  // namespace mischief::pressshortcut
