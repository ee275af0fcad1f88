/*
 * Plays the ride with one held finger, pressing at the centre and then dragging toward the fullest
 * lane. Each step reads the rider and the uncollected items afresh, and pointer_ remembers where
 * the finger is between steps.
 */
#include "game/minigames/harassmentrun/HarassmentRunAutoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "game/minigames/harassmentrun/HarassmentRunGameManager.h"
#include "game/toolkit/SidewaysDrag.h"

namespace mischief::harassmentrun {

void HarassmentRunAutoplay::Step(eng::World&, AutoplayFinger& finger) {
  HarassmentRunGameManager* game = HarassmentRunGameManager::GetInstance();
  const eng::Vec2 centre(eng::Screen::Width() * 0.5f, eng::Screen::Height() * 0.6f);
  if (!game || game->HasResult() || !game->runner) {
    if (finger.IsDown()) finger.Up(pointer_);
    return;
  }
  // A press sent before the manager subscribes to touches would be lost.
  if (!game->Listening()) return;
  if (recentre_ || !finger.IsDown()) {
    // Recentring takes two steps, a lift now and a press at the centre on the next. The rider
    // keeps its place, as a new touch only resets the drag's origin.
    if (finger.IsDown()) {
      finger.Up(pointer_);
      return;
    }
    recentre_ = false;
    pointer_ = centre;
    finger.Down(pointer_);
    return;
  }
  if (!game->IsPlaying()) return;
  const eng::Vec3 at = game->runner->transform().position();
  // The lanes the items lie in: -0.75, 0, +0.75; the one with the most ahead wins, nearer
  // lanes breaking ties.
  float target = at.x, best = -1.0f;
  for (float lane : {-0.75f, 0.0f, 0.75f}) {
    int count = 0;
    for (const auto& i : game->runner->roadItems) {
      if (!i || i->IsGet) continue;
      const eng::Vec3 p = i->transform().position();
      if (p.z > at.z && p.z < at.z + LOOK_AHEAD && std::abs(p.x - lane) < 0.3f) ++count;
    }
    // Distance costs 0.01 a unit, so it only settles ties: from x 0.75, three items at -0.75 score
    // 2.985 and beat two at 0.75.
    const float score = static_cast<float>(count) - 0.01f * std::abs(lane - at.x);
    if (score > best) best = score, target = lane;
  }
  // Inverts the manager's steering formula to find the drag that closes the gap.
  float px = SidewaysDrag::PixelDx((target - at.x) * HarassmentRunGameManager::STEER_SCREENS *
                                   SidewaysDrag::REFERENCE_WIDTH);
  px = std::clamp(px, -40.0f, 40.0f);
  if (std::abs(px) < 0.5f) return;
  pointer_.x += px;
  finger.Move(pointer_);
  if (pointer_.x < 30.0f || pointer_.x > eng::Screen::Width() - 30.0f) recentre_ = true;
}

}  // namespace mischief::harassmentrun
