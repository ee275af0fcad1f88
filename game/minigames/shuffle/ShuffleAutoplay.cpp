/*
 * Plays a shuffle round by reading the game manager's mode and tapping as a finger would. In the
 * start mode, with no insect chosen, it looks for a usable menu button; in the game mode it lets
 * some frames pass and taps the insect's box. One countdown spaces out its taps.
 */
#include "game/minigames/shuffle/ShuffleAutoplay.h"

#include "engine/ui/RectTransform.h"
#include "game/minigames/shuffle/BugGameManager.h"

namespace mischief::shuffle {

namespace {
constexpr int BUTTON_SETTLE_FRAMES = 40;
constexpr int RETAP_FRAMES = 30;
}  // namespace

void ShuffleAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  BugGameManager* g = BugGameManager::GetInstance();
  if (!g || !g->IsPlaying()) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  if (g->mode == BugGameManager::State::start && !g->bug) {
    DefaultSelectMenuGameUI* ui = g->gameUI.Get();
    if (!ui) return;
    for (const auto& ref : ui->selectableElementList) {
      ButtonElement* e = ref.Get();
      if (!e || !e->_adTapped || !e->gameObject().activeInHierarchy()) continue;
      auto* rect = e->gameObject().GetComponent<eng::RectTransform>();
      if (!rect) continue;
      // Let the buttons finish popping in first.
      if (e->transform().localScale().x < 0.99f) {
        wait_ = BUTTON_SETTLE_FRAMES;
        return;
      }
      finger.Tap(rect->ScreenCenter());
      wait_ = RETAP_FRAMES;
      return;
    }
    return;
  }
  if (g->mode != BugGameManager::State::game) return;
  if (++looked_ < LOOK_FRAMES) return;
  eng::Camera* cam = g->GameCamera();
  // Index 1 is the box built in the middle, where the insect hops in. Swaps move the boxes but not
  // their indices, so its current position is enough to find the insect.
  eng::GameObject* box = g->boxManager ? g->boxManager->boxes[1].Get() : nullptr;
  if (!cam || !box) return;
  const eng::Vec3 s = cam->WorldToScreenPoint(box->transform().position());
  finger.Tap(eng::Vec2(s.x, s.y));
  wait_ = RETAP_FRAMES;
}

}  // namespace mischief::shuffle
