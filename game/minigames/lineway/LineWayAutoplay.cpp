#include "game/minigames/lineway/LineWayAutoplay.h"

#include "game/minigames/lineway/LineWayGameManager.h"
#include "game/minigames/lineway/LineWaySolver.h"

namespace mischief::lineway {

using eng::Vec2;
using eng::Vec3;

void LineWayAutoplay::Reset(LineWayGameManager& game) {
  game_ = &game;
  ways_.clear();
  next_ = 0;
  if (!game.level) return;
  for (size_t i = 0; i < game.level->sets.size(); ++i) {
    std::vector<Vec3> way;
    if (const auto solved = SolveWalk(*game.level, i))
      for (const Vec2& p : *solved) way.emplace_back(p.x, 0.0f, p.y);
    ways_.push_back(std::move(way));
  }
}

bool LineWayAutoplay::AnyoneWalking() const {
  const LineWayGameManager* game = game_.Get();
  if (!game) return false;
  for (const auto& p : game->_playerInstances)
    if (p && p->IsWalking()) return true;
  return false;
}

void LineWayAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  LineWayGameManager* game = LineWayGameManager::GetInstance();
  if (!game) return;
  if (game_.Get() != game) {
    gestures_.Cancel(finger);
    Reset(*game);
    gestures_.Wait(SETTLE_FRAMES);
  }
  if (!game->IsPlaying()) {
    gestures_.Cancel(finger);
    return;
  }
  if (gestures_.Step(finger)) return;
  // Everyone has been sent off: let them walk; if that did not win, draw them all again.
  if (next_ >= ways_.size()) {
    if (AnyoneWalking()) return;
    next_ = 0;
  }
  const eng::Camera* cam = game->_camera.Get();
  if (!cam || ways_.empty()) return;
  // Pressed on the start, drawn through every corner to the goal, lifted there.
  gestures_.Path(ScreenPath(*cam, ways_[next_]));
  gestures_.Wait(SETTLE_FRAMES);
  ++next_;
}

}  // namespace mischief::lineway
