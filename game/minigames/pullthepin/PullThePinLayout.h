#pragma once
#include <vector>

#include "engine/scene/Math.h"
#include "game/core/DataSetReader.h"

namespace mischief::pullthepin {

// One pull-the-pin board as data, seen from the side: x to the right, y up (metres), everything
// in the plane z = 0 (the balls cannot leave it). The floor is y = 0; the people stand on it.
inline constexpr float BOARD_HALF_WIDTH = 2.7f;
inline constexpr float BOARD_HEIGHT = 9.5f;
inline constexpr float BALL_RADIUS = 0.17f;
// How much of a pin stays in its slot when pulled: it slides by its length less this.
inline constexpr float PIN_KEEP_IN = 0.25f;
inline constexpr float PIN_MIN_LENGTH = 0.6f;
// A ball this far below the floor, or this far beyond the board's sides, is lost.
inline constexpr float LOST_MARGIN = 1.0f;
// The frames between the taps of a stored solution (and of the bot): 1.5 s lets what one pin
// freed land before the next moves.
inline constexpr int SOLUTION_GAP_FRAMES = 90;

// A fixed block: a box of `size` centred at `center`, turned `angle` degrees about z.
struct PinWall {
  eng::Vec2 center{0.0f};
  eng::Vec2 size{0.2f, 1.0f};
  float angle = 0.0f;
  template <class V>
  void Visit(V&& v) {
    v("center", center, dataset::REQUIRED), v("size", size, dataset::REQUIRED),
        v("angle", angle, dataset::OPTIONAL);
  }
};

// A pin: a rod of `length` centred at `position` along the direction `angle` (degrees from +x).
// Pulled, it slides toward `direction` (+1: along the angle, -1: against it) by its length less
// PIN_KEEP_IN; its handle is at that end.
struct PinPlace {
  eng::Vec2 position{0.0f};
  float length = 1.5f;
  float angle = 0.0f;
  int direction = -1;
  template <class V>
  void Visit(V&& v) {
    v("position", position, dataset::REQUIRED), v("length", length, dataset::REQUIRED),
        v("angle", angle, dataset::OPTIONAL), v("direction", direction, dataset::REQUIRED);
  }
};

struct PinBall {
  eng::Vec2 position{0.0f};
  template <class V>
  void Visit(V&& v) {
    v("position", position, dataset::REQUIRED);
  }
};

struct PullThePinLayout {
  std::vector<PinWall> walls;
  std::vector<PinPlace> pins;
  std::vector<PinBall> balls;
  eng::Vec2 left{-1.5f, 0.0f};  // where the left person stands
  eng::Vec2 right{1.5f, 0.0f};
  // The pins a player pulls to win, in order, SOLUTION_GAP_FRAMES apart (the bot plays it; the
  // tests prove it wins and that no shorter order does).
  std::vector<int> solution;
  template <class V>
  void Visit(V&& v) {
    v("walls", walls, dataset::OPTIONAL), v("pins", pins, dataset::REQUIRED),
        v("balls", balls, dataset::REQUIRED), v("left", left, dataset::REQUIRED),
        v("right", right, dataset::REQUIRED), v("solution", solution, dataset::REQUIRED);
  }
  // Rejects a board the game cannot play: no pin (the hint slides along the first), no ball,
  // pins too short to be pulled or pulled neither way, anything off the board, people off the
  // floor, and a solution naming a pin that is not there.
  void Check(const Where& w) const;
};

}  // namespace mischief::pullthepin
