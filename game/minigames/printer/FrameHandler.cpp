/*
 * Plays a one-shot flash on a sprite: StartEffect rewinds the scale to the one recorded in Awake
 * and the alpha to full, then runs a 0.75 s growth and a 1.5 s fade side by side.
 */
#include "game/minigames/printer/FrameHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace mischief::printer {

void FrameHandler::Awake() {
  if (!sprite) sprite = gameObject().GetComponent<eng::SpriteRenderer>();
  restScale_ = transform().localScale();
  if (sprite) sprite->SetEnabled(false);
}

void FrameHandler::StartEffect() {
  if (!sprite) return;
  eng::Transform& t = transform();
  // A second click on the same tray restarts the flash rather than stacking tweens.
  eng::Tweens::Kill(t);
  // The fade below has this component as its target, so it needs a kill by that same key.
  eng::Tweens::Kill(static_cast<const void*>(this));
  t.SetLocalScale(restScale_);
  sprite->color.a = 1.0f;
  sprite->SetEnabled(true);
  eng::Tweens::Scale(t, eng::Vec3(END_SCALE_X, END_SCALE_Y, restScale_.z), GROW_SECONDS);
  eng::SpriteRenderer* s = sprite.Get();
  eng::Tween::To([s] { return s->color.a; }, [s](float a) { s->color.a = a; }, 0.0f, FADE_SECONDS)
      .SetTarget(static_cast<const void*>(this))
      .SetLink(*sprite);
}

}  // namespace mischief::printer
