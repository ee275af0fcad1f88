/*
 * Validates a board's data entry by entry, extending the path in w on the way so that a failure
 * points to the exact field.
 */
#include "game/minigames/pullthepin/PullThePinLayout.h"

#include <cmath>
#include <string>

namespace mischief::pullthepin {

namespace {
void CheckOnBoard(eng::Vec2 p, const Where& w) {
  // NaN compares false with every bound and would pass the range tests, hence isfinite. The edges
  // themselves are allowed: x = 2.7 and y = 9.5 pass.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > BOARD_HALF_WIDTH ||
      p.y < 0.0f || p.y > BOARD_HEIGHT)
    w.Fail("lies off the board");
}
}  // namespace

void PullThePinLayout::Check(const Where& w) const {
  CheckNotEmpty(pins.size(), w.At("pins"));
  CheckNotEmpty(balls.size(), w.At("balls"));
  for (size_t i = 0; i < walls.size(); ++i) {
    const Where ww = w.At("walls").At(i);
    CheckOnBoard(walls[i].center, ww.At("center"));
    CheckPositive(walls[i].size.x, ww.At("size"));
    CheckPositive(walls[i].size.y, ww.At("size"));
  }
  for (size_t i = 0; i < pins.size(); ++i) {
    const Where pw = w.At("pins").At(i);
    CheckOnBoard(pins[i].position, pw.At("position"));
    // Negated so that a NaN length fails too. The shortest pin still slides 0.6 - 0.25 = 0.35 m.
    if (!(pins[i].length >= PIN_MIN_LENGTH))
      pw.At("length").Fail("must be at least " + std::to_string(PIN_MIN_LENGTH));
    if (pins[i].direction != 1 && pins[i].direction != -1)
      pw.At("direction").Fail("must be 1 or -1");
  }
  for (size_t i = 0; i < balls.size(); ++i)
    CheckOnBoard(balls[i].position, w.At("balls").At(i).At("position"));
  CheckOnBoard(left, w.At("left"));
  CheckOnBoard(right, w.At("right"));
  if (left.x >= right.x) w.At("left").Fail("must stand left of the right person");
  CheckNotEmpty(solution.size(), w.At("solution"));
  // Only the index is checked, so a pin may be listed twice; its second tap slides it back in.
  for (size_t i = 0; i < solution.size(); ++i)
    CheckIndex(solution[i], pins.size(), w.At("solution").At(i));
}

}  // namespace mischief::pullthepin
