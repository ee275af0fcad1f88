#include "game/minigames/tietobed/TieToBedAutoplay.h"

#include "game/minigames/tietobed/TieToBedGameManager.h"

namespace mischief::tietobed {

namespace {
eng::Vec2 ScreenOf(const eng::Camera& cam, const eng::Vec3& p) {
  const eng::Vec3 s = cam.WorldToScreenPoint(p);
  return {s.x, s.y};
}
}  // namespace

void TieToBedAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  TieToBedGameManager* game = TieToBedGameManager::GetInstance();
  if (!game || game->gameState() != GameState::Playing) {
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
  if (looked_ < LOOK_FRAMES) {
    ++looked_;
    return;
  }
  if (cooldown_ > 0) {
    --cooldown_;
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
    goal.y = dragger->planePoint.y;
    from_ = ScreenOf(*dragger->cam, end->transform().position());
    to_ = ScreenOf(*dragger->cam, goal);
    step_ = 0;
    return;
  }
}

}  // namespace mischief::tietobed
