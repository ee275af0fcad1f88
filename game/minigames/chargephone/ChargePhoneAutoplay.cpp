#include "game/minigames/chargephone/ChargePhoneAutoplay.h"

#include "game/minigames/chargephone/ChargePhoneGameManager.h"
#include "game/minigames/chargephone/ChargePhoneTable.h"

namespace mischief::chargephone {

namespace {
eng::Vec2 ScreenOf(const eng::Camera& cam, const eng::Vec3& p) {
  const eng::Vec3 s = cam.WorldToScreenPoint(p);
  return {s.x, s.y};
}
}  // namespace

void ChargePhoneAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  ChargePhoneGameManager* game = ChargePhoneGameManager::GetInstance();
  const ChargePhoneTable* table = game ? game->table.Get() : nullptr;
  if (!game || !table || game->gameState() != GameState::Playing) {
    if (finger.IsDown()) finger.Up(to_);
    step_ = -1;
    return;
  }
  if (step_ >= 0) {
    if (step_ == 0)
      finger.Down(from_);
    else if (step_ <= MOVE_STEPS)
      finger.Move(from_ + (to_ - from_) * (float(step_) / float(MOVE_STEPS)));
    else {
      finger.Up(to_);
      step_ = -1;
      cooldown_ = SETTLE_FRAMES;
      return;
    }
    ++step_;
    return;
  }
  if (cooldown_ > 0) {
    --cooldown_;
    return;
  }
  const StandardDragger* dragger = table->dragger.Get();
  const Draggable* plug = table->plug.Get();
  if (finger.IsDown() || !dragger || !dragger->cam || dragger->IsLock() || !plug ||
      !plug->IsDraggable() || !table->socket)
    return;
  // Aim only once the camera has come to rest: the opening's move back runs into play.
  const eng::Vec3 camAt = dragger->cam->transform().position();
  const bool still = glm::length(camAt - lastCamera_) < 1e-4f;
  lastCamera_ = camAt;
  if (!still) return;
  eng::Vec3 goal = table->socket->position();
  goal.y = dragger->planePoint.y;
  from_ = ScreenOf(*dragger->cam, plug->transform().position());
  to_ = ScreenOf(*dragger->cam, goal);
  step_ = 0;
}

}  // namespace mischief::chargephone
