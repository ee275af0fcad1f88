/*
 * Plays by drawing one line at a time, spread over many frames. With no path in hand, Step looks
 * for a left picture lacking a correct link, plans a path to a partner and presses; later calls
 * move the finger one point each, then lift it and pause.
 */
#include "game/minigames/emojipuzzle/EmojiPuzzleAutoplay.h"

#include <algorithm>
#include <iterator>

#include "engine/ui/RectTransform.h"
#include "game/minigames/emojipuzzle/EmojiPuzzleGameManager.h"

namespace mischief::emojipuzzle {

namespace {
constexpr int SETTLE_FRAMES = 8;

eng::Vec2 CentreOf(const EmojiIcon& icon) {
  const auto* rt = icon.gameObject().GetComponent<eng::RectTransform>();
  return rt ? rt->ScreenCenter() : eng::Vec2(0.0f);
}

// A right picture of the same emoji that no correct link holds yet.
const EmojiIcon* PartnerFor(const EmojiPuzzleGameManager& g, const EmojiIcon& left) {
  // A partner held by a wrong link is taken only when no unlinked one exists; drawing onto it
  // makes the manager drop that wrong link.
  const EmojiIcon* fallback = nullptr;
  for (const eng::Ref<EmojiIcon>& r : g._right) {
    if (!r || r->_SpriteIndex != left._SpriteIndex) continue;
    const auto* link = g.LinkOf(*r);
    if (!link) return r.Get();
    if (!link->_IsCorrect && !fallback) fallback = r.Get();
  }
  return fallback;
}
}  // namespace

void EmojiPuzzleAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  const EmojiPuzzleGameManager* g = EmojiPuzzleGameManager::GetInstance();
  if (!g || !g->IsPlaying() || g->_isWon) {
    // The winning link is made during a move, with the finger still down, so it has to be lifted
    // here.
    if (finger.IsDown()) finger.Up(path_.empty() ? eng::Vec2(0.0f) : path_.back());
    path_.clear();
    return;
  }
  if (!path_.empty()) {
    if (next_ < path_.size()) {
      finger.Move(path_[next_++]);
    } else {
      finger.Up(path_.back());
      path_.clear();
      wait_ = SETTLE_FRAMES;
    }
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  for (const eng::Ref<EmojiIcon>& l : g->_left) {
    if (!l) continue;
    const auto* link = g->LinkOf(*l);
    if (link && link->_IsCorrect) continue;
    const EmojiIcon* r = PartnerFor(*g, *l);
    if (!r) continue;
    const eng::Vec2 from = CentreOf(*l), to = CentreOf(*r);
    const float gapX = (from.x + to.x) * 0.5f;
    // From (200, 600) to (800, 300) the finger turns at (500, 600) and (500, 300).
    const eng::Vec2 corners[] = {from, {gapX, from.y}, {gapX, to.y}, to};
    path_.clear();
    for (size_t i = 0; i + 1 < std::size(corners); ++i) {
      const eng::Vec2 a = corners[i], b = corners[i + 1];
      // A leg of 100 pixels becomes 4 steps of 25; a leg shorter than a step still gets one, so
      // its corner is reached.
      const int n = std::max(1, static_cast<int>(glm::length(b - a) / STEP_PIXELS));
      for (int k = 1; k <= n; ++k) path_.push_back(a + (b - a) * (static_cast<float>(k) / n));
    }
    next_ = 0;
    finger.Down(from);
    return;
  }
}

}  // namespace mischief::emojipuzzle
