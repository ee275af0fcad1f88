/*
 * Plays the charging stage by dragging the plug to the socket in one gesture. Each step drops the
 * gesture if play is not on, then carries on a running one, and only otherwise aims anew.
 */
#include "game/minigames/chargephone/ChargePhoneAutoplay.h"

#include "game/minigames/chargephone/ChargePhoneGameManager.h"
#include "game/minigames/chargephone/ChargePhoneTable.h"

namespace mischief::chargephone {

void ChargePhoneAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  ChargePhoneGameManager* game = ChargePhoneGameManager::GetInstance();
  const ChargePhoneTable* table = game ? game->table.Get() : nullptr;
  if (!game || !table || game->gameState() != GameState::Playing) {
    gestures_.Cancel(finger);
    return;
  }
  if (gestures_.Step(finger)) return;
  const StandardDragger* dragger = table->dragger.Get();
  const Draggable* plug = table->plug.Get();
  if (finger.IsDown() || !dragger || !dragger->cam || dragger->IsLock() || !plug ||
      !plug->IsDraggable() || !table->socket)
    return;
  // Aim only once the camera has come to rest: the opening's move back runs into play.
  const eng::Vec3 camAt = dragger->cam->transform().position();
  // Compares with the position stored at the previous look, so aiming needs two looks in a row
  // that agree.
  const bool still = glm::length(camAt - lastCamera_) < 1e-4f;
  lastCamera_ = camAt;
  if (!still) return;
  eng::Vec3 goal = table->socket->position();
  // Aims at the height of the drag plane, because the socket's own height would project to a
  // different screen point.
  goal.y = dragger->planePoint.y;
  gestures_.Drag(ScreenOf(*dragger->cam, plug->transform().position()),
                 ScreenOf(*dragger->cam, goal), MOVE_STEPS);
  gestures_.Wait(SETTLE_FRAMES);
}

}  // namespace mischief::chargephone
