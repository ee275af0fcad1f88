/*
 * Plays out a treasure's one discovery: subscribers hear of it first, then effect, button, layer
 * and sound follow, and the swelling tween ends in the item's destruction.
 */
#include "game/minigames/treasurehunt/TreasureItem.h"

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/toolkit/SetLayerRecursively.h"

namespace mischief::treasurehunt {

void TreasureItem::Detected() {
  if (isDetected) return;
  // Set before publishing, so a subscriber that calls Detected again changes nothing.
  isDetected = true;
  OnDetected.OnNext(eng::Ref<TreasureItem>(this));
  eng::Transform& t = transform();
  // Made a child of the item, so the layer change below reaches it too.
  if (foundedEffect) foundedEffect.Instantiate(t.position(), eng::QUAT_IDENTITY, &t);
  if (ButtonElement* b = theBtn.Get()) b->EnlargeThumbnail(THUMBNAIL_SECONDS);
  SetLayerRecursively(gameObject(), shownLayer);
  eng::Audio::Shared().Play("coin");
  eng::GameObject& go = gameObject();
  // The item may be gone before the tween ends, hence the checked reference.
  eng::Ref<eng::GameObject> self(&go);
  eng::Tweens::Scale(t, t.localScale() * FOUND_SWELL, FOUND_SECONDS).OnComplete([self] {
    if (self) eng::Destroy(*self);
  });
}

}  // namespace mischief::treasurehunt
