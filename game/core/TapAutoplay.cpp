#include "game/core/TapAutoplay.h"

#include "engine/scene/Screen.h"
#include "game/core/BaseGameManager.h"

namespace mischief {

void TapAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  if (gestures_.Step(finger)) return;
  const BaseGameManager* game = BaseGameManager::Instance();
  if (!game || game->gameState() != GameState::Playing || finger.IsDown()) return;
  // Below the gauge, clear of the buttons in the screen's corners.
  gestures_.Tap(eng::Vec2(eng::Screen::Width() * 0.5f, eng::Screen::Height() * 0.6f));
  gestures_.Wait(RETAP_FRAMES);
}

}  // namespace mischief
