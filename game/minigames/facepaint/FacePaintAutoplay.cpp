/*
 * Plays the face painting by finger: it taps a tool button, takes hold of the tool, circles it
 * over the face, and taps the next button once that shows. Each call makes at most one gesture,
 * and wait_ counts down idle calls in between so the interface can catch up.
 */
#include "game/minigames/facepaint/FacePaintAutoplay.h"

#include <cmath>
#include <numbers>

#include "game/automation/BotGestures.h"
#include "game/minigames/facepaint/FacePaintGameManager.h"

namespace mischief::facepaint {

namespace {
constexpr int BUTTON_SETTLE_FRAMES = 40;  // the menu's buttons pop in over half a second
constexpr int CIRCLE_STEPS = 36;          // frames a round
}  // namespace

void FacePaintAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  FacePaintGameManager* g = FacePaintGameManager::GetInstance();
  if (!g) return;
  if (!g->IsPlaying()) {
    if (finger.IsDown()) finger.Up(eng::Vec2(0.0f));
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  DefaultSelectMenuGameUI* menu = g->gameUI.Get();
  PaintToolDragger* dragger = g->paintToolDragger.Get();
  if (!menu || !dragger || !g->cam || !Shown(menu->buttonRoot.Get())) return;
  if (eng::Button* done = menu->nextBtn.Get(); done && Shown(&done->gameObject())) {
    // The painting finger is lifted first; the tap follows in a later call, after the wait.
    if (finger.IsDown()) {
      finger.Up(eng::Vec2(0.0f));
      wait_ = 5;
      return;
    }
    if (auto at = UiCenter(done->gameObject())) finger.Tap(*at);
    wait_ = 30;
    return;
  }
  if (!dragger->target) {
    if (menu->selectableElementList.size() <= static_cast<size_t>(TOOL)) return;
    ButtonElement* button = menu->selectableElementList[TOOL].Get();
    if (!button || !Shown(&button->gameObject())) return;
    // A button below full scale is still popping in, so the tap is put off.
    if (button->transform().localScale().x < 0.99f) {
      wait_ = BUTTON_SETTLE_FRAMES;
      return;
    }
    if (auto at = UiCenter(button->gameObject())) finger.Tap(*at);
    wait_ = 10;
    return;
  }
  const FacePaintVictim* victim = g->victimFace.Get();
  if (!victim || !victim->paint) return;
  const eng::Camera& cam = *g->cam;
  if (!finger.IsDown()) {
    // On the tool itself: it then moves as the finger does.
    finger.Down(ScreenOf(cam, dragger->target->transform().position()));
    return;
  }
  // Each call moves 10 degrees along an ellipse: step 0 aims at uv (0.575, 0.52), step 9 at (0.5,
  // 0.62).
  const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(step_++) / CIRCLE_STEPS;
  const eng::Vec2 uv(0.5f + 0.075f * std::cos(a), 0.52f + 0.1f * std::sin(a));
  finger.Move(ScreenOf(cam, victim->paint->PointAt(uv)));
}

}  // namespace mischief::facepaint
