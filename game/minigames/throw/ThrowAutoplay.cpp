#include "game/minigames/throw/ThrowAutoplay.h"

#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/automation/BotGestures.h"
#include "game/minigames/throw/ThrowGameManager.h"
#include "game/toolkit/SidewaysDrag.h"

namespace mischief::throwprank {

namespace {
constexpr int SETTLE_FRAMES = 40;
constexpr int RETAP_FRAMES = 30;
constexpr int AFTER_THROW_FRAMES = 20;

// Where the swipe starts: the middle of the screen, a little low (clear of the menu row and
// the HUD).
eng::Vec2 SwipeStart() {
  return eng::Vec2(0.5f * static_cast<float>(eng::Screen::Width()),
                   0.62f * static_cast<float>(eng::Screen::Height()));
}
}  // namespace

void ThrowAutoplay::Step(eng::World& world, AutoplayFinger& finger) {
  ThrowGameManager* g = ThrowGameManager::GetInstance();
  if (!g || !g->IsPlaying()) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  world.System<eng::UiSystem>().UpdateLayout();
  // The bonus offer: watch the video.
  if (g->_bonusCanvas && Shown(g->_bonusCanvas.Get())) {
    if (g->_bonusAdBtn && g->_bonusAdBtn->transform().localScale().x < 0.99f) return;
    if (auto at = g->_bonusAdBtn ? UiCenter(g->_bonusAdBtn->gameObject()) : std::nullopt) {
      finger.Tap(*at);
      wait_ = RETAP_FRAMES;
    }
    return;
  }
  // The first insect of the menu.
  if (!chosen_) {
    DefaultSelectMenuGameUI* ui = g->gameUI.Get();
    if (!ui || ui->selectableElementList.empty()) return;
    ButtonElement* e = ui->selectableElementList.front().Get();
    if (!e || !Shown(&e->gameObject())) return;
    if (e->transform().localScale().x < 0.99f) {
      wait_ = SETTLE_FRAMES;
      return;
    }
    if (auto at = UiCenter(e->gameObject())) finger.Tap(*at);
    chosen_ = true;
    wait_ = RETAP_FRAMES;
    return;
  }
  ThrowTrail* trail = g->bugTrail.Get();
  ThrowTarget* target = g->target.Get();
  if (!trail || !target) return;
  if (!aiming_) {
    if (!g->duringThrow || finger.IsDown()) return;
    finger.Down(SwipeStart());
    aiming_ = true;
    dy_ = 0.0f;
    return;
  }
  if (!g->duringThrow) {  // the game took the throw away (the stage ended)
    finger.Up(SwipeStart());
    aiming_ = false;
    return;
  }
  if (losing_ ? dy_ >= SHORT_FLICK : trail->OnTarget()) {
    finger.Up(SwipeStart() + eng::Vec2(0.0f, -SidewaysDrag::PixelDx(dy_)));
    aiming_ = false;
    wait_ = AFTER_THROW_FRAMES;
    return;
  }
  // Sideways as far as the victim stands from the hand, as the flight covers it.
  const eng::Vec3 hand = trail->transform().position();
  const eng::Vec3 victim = target->transform().position();
  const float dz = victim.z - hand.z;
  const float sideSpeed = dz > 0.1f ? (victim.x - hand.x) * trail->v0.z / dz : 0.0f;
  const float dx = sideSpeed / ThrowGameManager::SWIPE_SCALE;
  dy_ += SWEEP_STEP;
  if (dy_ > SWEEP_TOP) dy_ = 0.0f;
  finger.Move(SwipeStart() + eng::Vec2(SidewaysDrag::PixelDx(dx), -SidewaysDrag::PixelDx(dy_)));
}

}  // namespace mischief::throwprank
