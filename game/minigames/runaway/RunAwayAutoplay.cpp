/*
 * Plays the run by dragging one finger sideways. Each Step looks for a standing obstacle within
 * reach, asks NearestFree for the closest open x at its row and turns the distance into a pointer
 * move. The finger's place is kept between steps; near a screen edge it is lifted in one step and
 * put down at the centre in a later one.
 */
#include "game/minigames/runaway/RunAwayAutoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "game/minigames/runaway/RunGameManager.h"
#include "game/toolkit/SidewaysDrag.h"

namespace mischief::runaway {
namespace {
// The x in the free lanes at z nearest `x`.
float NearestFree(const RunCourse& course, float z, float x) {
  // The huge starting gap lets the first lane win; with no lanes, x comes back unchanged.
  float best = x, bestGap = 1e9f;
  for (auto [lo, hi] : course.FreeLanes(z)) {
    lo += RunAwayAutoplay::MARGIN, hi -= RunAwayAutoplay::MARGIN;
    // A lane narrower than both margins shrinks to its middle: 1.0 to 1.1 becomes 1.05.
    if (hi < lo) lo = hi = (lo + hi) * 0.5f;
    const float at = std::clamp(x, lo, hi);
    if (std::abs(at - x) < bestGap) bestGap = std::abs(at - x), best = at;
  }
  return best;
}
}  // namespace

void RunAwayAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  RunGameManager* game = RunGameManager::GetInstance();
  const eng::Vec2 centre(eng::Screen::Width() * 0.5f, eng::Screen::Height() * 0.6f);
  if (!game || game->HasResult() || !game->player || !game->course) {
    if (finger.IsDown()) finger.Up(pointer_);
    return;
  }
  if (!game->IsPlaying()) return;
  if (recentre_ || !finger.IsDown()) {
    if (finger.IsDown()) {
      finger.Up(pointer_);
      return;
    }
    recentre_ = false;
    pointer_ = centre;
    finger.Down(pointer_);
    return;
  }
  const RunGamePlayer& me = *game->player;
  const eng::Vec3 at = me.transform().position();
  // The next row still standing within sight decides the lane.
  float target = at.x;
  for (const auto& o : me.obstacles) {
    if (!o || o->bCol) continue;
    const float z = o->transform().position().z;
    if (z + OBSTACLE_DEPTH < at.z || z > at.z + LOOK_AHEAD) continue;
    target = NearestFree(*game->course, z, at.x);
    break;
  }
  float px = SidewaysDrag::PixelDx((target - at.x) * RunGameManager::SWIPE_SCREENS *
                                   SidewaysDrag::REFERENCE_WIDTH);
  // The lesson ends with a swipe beyond 10 pixels from where the finger went down.
  if (game->mode == RunState::tutorial && std::abs(px) < 1.0f) {
    // Moving away from the start keeps successive steps from cancelling out.
    const float dir = pointer_.x >= game->startPos.x ? 1.0f : -1.0f;  // away from the start
    px = dir * (RunGameManager::TUTORIAL_PIXELS + 6.0f);
  }
  // Longer moves are spread over several steps of at most 40 pixels.
  px = std::clamp(px, -40.0f, 40.0f);
  if (std::abs(px) < 0.5f) return;
  pointer_.x += px;
  finger.Move(pointer_);
  if (pointer_.x < 30.0f || pointer_.x > eng::Screen::Width() - 30.0f) recentre_ = true;
}

}  // namespace mischief::runaway
