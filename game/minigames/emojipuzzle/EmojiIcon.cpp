/*
 * Shows one picture with an outline that doubles as its linked state: Link and Unlink switch the
 * outline object, and IsLinked reads it back.
 */
#include "game/minigames/emojipuzzle/EmojiIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace mischief::emojipuzzle {

void EmojiIcon::Awake() {
  if (_outline) _outline->gameObject().SetActive(false);
}

void EmojiIcon::SetSprite(const eng::Sprite& sprite) {
  if (!_image) return;
  _image->sprite = sprite;
  if (!sprite.texture) return;
  // Measured from the uv rectangle, so a picture cut from a larger texture counts only its own
  // part. One of 200 by 100 texels gets a y scale of 0.5.
  const float w = (sprite.uvMax.x - sprite.uvMin.x) * sprite.texture->width();
  const float h = (sprite.uvMax.y - sprite.uvMin.y) * sprite.texture->height();
  eng::Transform& t = _image->transform();
  const eng::Vec3 s = t.localScale();
  if (w > h) t.SetLocalScale(eng::Vec3(s.x, h / w, s.z));
  if (w < h) t.SetLocalScale(eng::Vec3(w / h, s.y, s.z));
}

void EmojiIcon::SetColor(const eng::Color& colour) {
  if (_outline) _outline->color = colour;
}

void EmojiIcon::Link() {
  if (_outline) _outline->gameObject().SetActive(true);
  eng::Transform& t = transform();
  // A running scale tween is stopped first, so it cannot work against the new pop, which starts
  // from full size.
  eng::Tweens::Kill(t);
  t.SetLocalScale(eng::Vec3(1.0f));
  eng::Tweens::Scale(t, POP_SCALE, POP_SECONDS).OnComplete([this] {
    eng::Tweens::Scale(transform(), 1.0f, POP_SECONDS);
  });
}

void EmojiIcon::Unlink() {
  if (_outline) _outline->gameObject().SetActive(false);
}

}  // namespace mischief::emojipuzzle
