#include "game/minigames/treasurehunt/TreasureHuntAutoplay.h"

#include "game/automation/BotGestures.h"
#include "game/minigames/treasurehunt/TreasureHuntGameManager.h"

namespace mischief::treasurehunt {

namespace {
constexpr float STEP_PIXELS = 8.0f;  // the glass's pace on screen, a frame
}  // namespace

void TreasureHuntAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  TreasureHuntGameManager* g = TreasureHuntGameManager::GetInstance();
  if (!g) return;
  if (!g->IsPlaying() || !g->cam || !g->loupe) {
    if (finger.IsDown()) finger.Up(eng::Vec2(0.0f));
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  const TreasureItem* next = nullptr;
  for (const auto& i : g->items)
    if (i && !i->isDetected) {
      next = i.Get();
      break;
    }
  if (!next) return;
  const eng::Camera& cam = *g->cam;
  const eng::Vec2 glass = ScreenOf(cam, g->loupe->transform().position());
  if (!finger.IsDown()) {
    finger.Down(glass);
    return;
  }
  // Towards the thing, a little a frame, as a hand would move it.
  const eng::Vec2 goal = ScreenOf(cam, next->transform().position());
  const eng::Vec2 d = goal - glass;
  const float len = glm::length(d);
  finger.Move(len <= STEP_PIXELS ? goal : glass + d * (STEP_PIXELS / len));
}

}  // namespace mischief::treasurehunt
