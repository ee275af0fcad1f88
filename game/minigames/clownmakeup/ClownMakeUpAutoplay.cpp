/*
 * Plays the make-up stage as a finger would, doing one small action per Step call. It reads the
 * manager's current phase to choose between tapping a nose button and stroking the brush. After
 * most taps and lifts it sets wait_, a count of Step calls to skip, so that the game can react
 * before the next action.
 */
#include "game/minigames/clownmakeup/ClownMakeUpAutoplay.h"

#include <cmath>
#include <numbers>

#include "engine/ui/UiSystem.h"
#include "game/automation/BotGestures.h"
#include "game/minigames/clownmakeup/ClownMakeUpGameManager.h"
#include "game/minigames/clownmakeup/ClownNoseGamePhase.h"
#include "game/minigames/clownmakeup/ClownPaintGamePhase.h"

namespace mischief::clownmakeup {

void ClownMakeUpAutoplay::Step(eng::World& world, AutoplayFinger& finger) {
  ClownMakeUpGameManager* g = ClownMakeUpGameManager::GetInstance();
  if (!g) return;
  AbstractGamePhase* phase = g->currentGamePhase.Get();
  // CheckPhase empties the current phase before the prank, so a finger still pressed is lifted
  // here.
  if (!g->IsPlaying() || !phase) {
    if (finger.IsDown()) finger.Up(eng::Vec2(0.0f));
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  WashingGameUI* ui = g->gameUI.Get();
  if (!ui || !g->cam) return;
  world.System<eng::UiSystem>().UpdateLayout();
  if (dynamic_cast<ClownNoseGamePhase*>(phase)) {
    for (const auto& ref : ui->selectableElementList) {
      ButtonElement* b = ref.Get();
      if (!b || !Shown(&b->gameObject()) || Shown(b->adMark.Get())) continue;
      // A button still growing is left alone: tapping waits for a scale of at least 0.99.
      if (b->transform().localScale().x < 0.99f) {
        wait_ = BUTTON_SETTLE_FRAMES;
        return;
      }
      if (auto at = UiCenter(b->gameObject())) finger.Tap(*at);
      wait_ = 20;
      return;
    }
    return;
  }
  auto* paint = dynamic_cast<ClownPaintGamePhase*>(phase);
  if (!paint || !paint->PaintTool || !g->victimFace || !g->victimFace->paint) return;
  if (eng::Button* next = ui->nextBtn.Get(); next && Shown(&next->gameObject())) {
    // Next needs a fresh tap, so the painting finger is lifted first and the tap follows once the
    // wait is over.
    if (finger.IsDown()) {
      finger.Up(eng::Vec2(0.0f));
      wait_ = 5;
      return;
    }
    if (auto at = UiCenter(next->gameObject())) finger.Tap(*at);
    wait_ = 30;
    return;
  }
  const eng::Camera& cam = *g->cam;
  if (!finger.IsDown()) {
    finger.Down(ScreenOf(cam, paint->PaintTool->transform().position()));
    return;
  }
  // Round the guide, swinging in and out across it.
  const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(step_) / STEPS;
  // Step 0 gives radii of 0.1 by 0.125, step 1 gives 0.07 by 0.095; the guide's 0.085 by 0.11 lies
  // between them.
  const float swing = (step_++ % 2 == 0) ? 0.015f : -0.015f;
  const eng::Vec2 uv(0.5f + (0.085f + swing) * std::cos(a), 0.42f + (0.11f + swing) * std::sin(a));
  finger.Move(ScreenOf(cam, g->victimFace->paint->PointAt(uv)));
}

}  // namespace mischief::clownmakeup
