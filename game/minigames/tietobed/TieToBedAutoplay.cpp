/*
 * Plays the stage by queueing one drag at a time and letting the gesture helper carry it out over
 * the following frames. No new drag is planned until that gesture has ended.
 */
#include "game/minigames/tietobed/TieToBedAutoplay.h"

#include "game/minigames/tietobed/TieToBedGameManager.h"

namespace mischief::tietobed {

void TieToBedAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  TieToBedGameManager* game = TieToBedGameManager::GetInstance();
  if (!game || game->gameState() != GameState::Playing) {
    gestures_.Cancel(finger);
    return;
  }
  if (gestures_.Step(finger)) return;
  if (looked_ < LOOK_FRAMES) {
    ++looked_;
    return;
  }
  const StandardDragger* dragger = game->beltDragger.Get();
  if (finger.IsDown() || !game->beltManager || !dragger || !dragger->enabled() || !dragger->cam ||
      dragger->IsLock())
    return;
  for (const auto& belt : game->beltManager->_Belts) {
    const Draggable* end = belt ? belt->endPoint.Get() : nullptr;
    const Connectable* buckle = end ? end->preSelectedTarget.Get() : nullptr;
    if (!end || !buckle || !end->IsDraggable()) continue;
    eng::Vec3 goal = buckle->transform().position();
    // The finger moves over the dragging plane, so the buckle is projected at that plane's height;
    // under perspective another height would give another screen point.
    goal.y = dragger->planePoint.y;
    gestures_.Drag(ScreenOf(*dragger->cam, end->transform().position()),
                   ScreenOf(*dragger->cam, goal), MOVE_STEPS);
    gestures_.Wait(SETTLE_FRAMES);
    // One drag per pass; the list is searched again from the start after the wait.
    return;
  }
}

}  // namespace mischief::tietobed
