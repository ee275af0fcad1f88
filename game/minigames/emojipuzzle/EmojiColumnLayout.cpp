/*
 * Sizes and places the active children that have a RectTransform; inactive ones take no share of
 * the height.
 */
#include "game/minigames/emojipuzzle/EmojiColumnLayout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace mischief::emojipuzzle {

void EmojiColumnLayout::Apply() {
  const auto* self = gameObject().GetComponent<eng::RectTransform>();
  if (!self) return;
  std::vector<eng::RectTransform*> rows;
  for (eng::Transform* c : transform().children())
    if (c->gameObject().activeSelf())
      if (auto* r = c->gameObject().GetComponent<eng::RectTransform>()) rows.push_back(r);
  if (rows.empty()) return;
  const eng::Vec2 size = self->size();
  const float share = size.y / static_cast<float>(rows.size());
  // In a wide column 1000 high, five rows get shares of 200 and sides of 160; three would get 293,
  // capped at 250. A gap larger than the share gives 0, not a negative size.
  const float side = std::max(0.0f, std::min({maxSize, share - gap, size.x}));
  for (size_t i = 0; i < rows.size(); ++i) {
    eng::RectTransform& r = *rows[i];
    r.anchorMin = r.anchorMax = eng::Vec2(0.5f, 1.0f);
    r.pivot = eng::Vec2(0.5f);
    r.sizeDelta = eng::Vec2(side);
    // Measured down from the top edge to each share's middle: with shares of 200, -100, then -300.
    r.anchoredPosition = eng::Vec2(0.0f, -share * (static_cast<float>(i) + 0.5f));
  }
}

}  // namespace mischief::emojipuzzle
