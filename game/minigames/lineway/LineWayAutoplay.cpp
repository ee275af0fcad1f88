#include "game/minigames/lineway/LineWayAutoplay.h"

#include <algorithm>
#include <cmath>

#include "game/minigames/lineway/LineWayGameManager.h"
#include "game/minigames/lineway/LineWaySolver.h"

namespace mischief::lineway {

using eng::Vec2;
using eng::Vec3;

void LineWayAutoplay::Reset(LineWayGameManager& game) {
  game_ = &game;
  ways_.clear();
  touches_.clear();
  next_ = 0;
  wait_ = SETTLE_FRAMES;
  if (!game.level) return;
  for (size_t i = 0; i < game.level->sets.size(); ++i) {
    std::vector<Vec3> way;
    if (const auto solved = SolveWalk(*game.level, i))
      for (const Vec2& p : *solved) way.emplace_back(p.x, 0.0f, p.y);
    ways_.push_back(std::move(way));
  }
}

// Press on the first point, then moves of at most PIXELS_PER_FRAME through every corner, and
// the release on the last.
void LineWayAutoplay::QueuePath(const std::vector<Vec2>& screen) {
  if (screen.empty()) return;
  touches_.push_back({Touch::Down, screen.front()});
  for (size_t i = 1; i < screen.size(); ++i) {
    const Vec2 a = screen[i - 1], b = screen[i];
    const int steps =
        std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / PIXELS_PER_FRAME)));
    for (int s = 1; s <= steps; ++s)
      touches_.push_back(
          {Touch::Move, a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps))});
  }
  touches_.push_back({Touch::Up, screen.back()});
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
  if (game_.Get() != game) Reset(*game);
  if (!game->IsPlaying()) {
    touches_.clear();
    if (finger.IsDown()) finger.Up(Vec2(0));
    return;
  }
  if (!touches_.empty()) {
    const Touch t = touches_.front();
    touches_.pop_front();
    if (t.kind == Touch::Down) finger.Down(t.at);
    if (t.kind == Touch::Move) finger.Move(t.at);
    if (t.kind == Touch::Up) {
      finger.Up(t.at);
      wait_ = SETTLE_FRAMES;
    }
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  // Everyone has been sent off: let them walk; if that did not win, draw them all again.
  if (next_ >= ways_.size()) {
    if (AnyoneWalking()) return;
    next_ = 0;
  }
  const eng::Camera* cam = game->_camera.Get();
  if (!cam || ways_.empty()) return;
  std::vector<Vec2> screen;
  for (const Vec3& p : ways_[next_]) {
    const Vec3 s = cam->WorldToScreenPoint(p);
    screen.emplace_back(s.x, s.y);
  }
  ++next_;
  QueuePath(screen);
}

}  // namespace mischief::lineway
