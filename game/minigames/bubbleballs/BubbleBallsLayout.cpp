/*
 * Checks a board's data before play and reports a fault at the path of the field that holds it.
 * Check walks the whole layout and uses the two helpers for positions and ball sets.
 */
#include "game/minigames/bubbleballs/BubbleBallsLayout.h"

#include <cmath>
#include <string>

namespace mischief::bubbleballs {

namespace {
// Finiteness is tested by itself because comparisons with NaN are false and would let it pass.
// Only the point is checked, so a wall's end may reach past the edge.
void CheckOnBoard(eng::Vec2 p, const Where& w) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > BOARD_HALF_WIDTH ||
      p.y < -2.0f || p.y > BOARD_HEIGHT)
    w.Fail("lies off the board");
}

// Run for both sets, since either must be able to win alone: 9 balls with 10 needed fail.
void CheckBalls(const std::vector<BubbleBall>& balls, int needCount, const Where& w) {
  CheckNotEmpty(balls.size(), w);
  for (size_t i = 0; i < balls.size(); ++i) CheckOnBoard(balls[i].position, w.At(i).At("position"));
  if (needCount > static_cast<int>(balls.size()))
    w.Fail("holds " + std::to_string(balls.size()) + " balls, fewer than the " +
           std::to_string(needCount) + " needed");
}
}  // namespace

void BubbleBallsLayout::Check(const Where& w) const {
  CheckAtLeast(needCount, 1, w.At("needCount"));
  CheckBalls(balls, needCount, w.At("balls"));
  CheckBalls(rewardBalls, needCount, w.At("rewardBalls"));
  CheckNotEmpty(bubbles.size(), w.At("bubbles"));
  for (size_t i = 0; i < bubbles.size(); ++i) {
    CheckOnBoard(bubbles[i].position, w.At("bubbles").At(i).At("position"));
    CheckPositive(bubbles[i].radius, w.At("bubbles").At(i).At("radius"));
  }
  for (size_t i = 0; i < walls.size(); ++i) {
    CheckOnBoard(walls[i].center, w.At("walls").At(i).At("center"));
    CheckPositive(walls[i].size.x, w.At("walls").At(i).At("size"));
    CheckPositive(walls[i].size.y, w.At("walls").At(i).At("size"));
  }
  CheckOnBoard(goal.center, w.At("goal").At("center"));
  CheckPositive(goal.size.x, w.At("goal").At("size"));
  CheckPositive(goal.size.y, w.At("goal").At("size"));
  CheckRange(spawnerY, 0.0f, BOARD_HEIGHT, w.At("spawnerY"));
  // Equal heights pass; the camera then starts at its lowest point.
  if (bottomLimit > spawnerY) w.At("bottomLimit").Fail("lies above spawnerY");
}

}  // namespace mischief::bubbleballs
