#include "game/minigames/dighole/DigHoleAutoplay.h"

#include <cmath>

#include "engine/scene/Camera.h"
#include "game/automation/BotGestures.h"
#include "game/minigames/dighole/DigHoleGameManager.h"
#include "game/minigames/dighole/DigHoleGameUI.h"
#include "game/minigames/dighole/DigWithMouse.h"
#include "game/minigames/dighole/PrankItemDragger.h"

namespace mischief::dighole {

namespace {
constexpr int BUTTON_SETTLE_FRAMES = 40;  // the buttons pop in over half a second
constexpr float RUB_STEP = 0.1f;          // world units between two rub points

eng::Camera* CameraOf(const DigHoleGameManager& g) {
  if (g.digger && g.digger->cam) return g.digger->cam.Get();
  return eng::Camera::Main();
}

}  // namespace

void DigHoleAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  DigHoleGameManager* g = DigHoleGameManager::GetInstance();
  if (!g) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  if (g->gamephase == DigHoleGameManager::GamePhase::Dig) {
    if (g->gameState() == GameState::Playing) Dig(finger);
    return;
  }
  if (g->gamephase == DigHoleGameManager::GamePhase::Put) {
    Put(finger);
    return;
  }
  if (finger.IsDown()) finger.Up(eng::Vec2(0.0f));
}

void DigHoleAutoplay::Dig(AutoplayFinger& finger) {
  DigHoleGameManager& g = *DigHoleGameManager::GetInstance();
  eng::Camera* cam = CameraOf(g);
  if (!cam) return;
  if (rubPath_.empty()) {
    // Back and forth across the hole, a line per row of cells, staying inside its radius so
    // every touch digs.
    const float r = g.digRadius * 0.95f;
    bool forward = true;
    for (float z = -r; z <= r + 1e-4f; z += 0.1f) {
      const float half = std::sqrt(std::max(0.0f, r * r - z * z));
      const int n = std::max(1, static_cast<int>(2.0f * half / RUB_STEP));
      for (int i = 0; i <= n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n);
        const float x = forward ? -half + 2.0f * half * f : half - 2.0f * half * f;
        rubPath_.emplace_back(x, 0.0f, z);
      }
      forward = !forward;
    }
  }
  const eng::Vec3 c = g.HoleCentre();
  const eng::Vec2 at = ScreenOf(*cam, c + rubPath_[rubIndex_ % rubPath_.size()]);
  ++rubIndex_;
  PressOrMove(finger, at);
}

void DigHoleAutoplay::Put(AutoplayFinger& finger) {
  DigHoleGameManager& g = *DigHoleGameManager::GetInstance();
  DigHoleGameUI* ui = g.inGameUI.Get();
  PrankItemDragger* dragger = g.dragger.Get();
  eng::Camera* cam = CameraOf(g);
  if (!ui || !dragger || !cam) return;
  if (holding_) {
    // Held over the hole a copy drops every half second; three are enough for Next.
    if (g.numberOfPutItem > DigHoleGameManager::DROPS_BEFORE_NEXT) {
      finger.Up(ScreenOf(*cam, g.HoleCentre()));
      holding_ = false;
      wait_ = 10;
    } else {
      finger.Move(ScreenOf(*cam, g.HoleCentre()));
    }
    return;
  }
  if (finger.IsDown()) {
    finger.Up(ScreenOf(*cam, g.HoleCentre()));
    return;
  }
  if (eng::Button* next = ui->nextBtn.Get(); next && Shown(&next->gameObject())) {
    if (auto at = UiCenter(next->gameObject())) {
      finger.Tap(*at);
      wait_ = 30;
    }
    return;
  }
  if (!Shown(ui->buttonRoot.Get())) return;
  if (!dragger->target) {
    for (const auto& ref : ui->selectableElementList) {
      ButtonElement* e = ref.Get();
      if (!e || !e->_adTapped || !Shown(&e->gameObject())) continue;
      if (auto at = UiCenter(e->gameObject())) {
        // Let the buttons finish popping in before the first tap.
        if (wait_ == 0 && e->transform().localScale().x < 0.99f) {
          wait_ = BUTTON_SETTLE_FRAMES;
          return;
        }
        finger.Tap(*at);
        wait_ = 10;
      }
      return;
    }
    return;
  }
  // The item waits over the hole: press and hold there.
  finger.Down(ScreenOf(*cam, g.HoleCentre()));
  holding_ = true;
}

}  // namespace mischief::dighole
