#pragma once
#include <vector>

#include "engine/scene/Math.h"
#include "game/core/DataSetReader.h"

namespace mischief::bubbleballs {

// One bubble-balls board as data, seen from the side: x to the right, y up (metres), all in the
// plane z = 0. The goal (a tub) is at the bottom; the balls start high up, held by bubbles.
inline constexpr float BOARD_HALF_WIDTH = 2.6f;
inline constexpr float BOARD_HEIGHT = 24.0f;
inline constexpr float BALL_RADIUS = 0.2f;
// A ball this far below the goal's bottom, or beyond the board's sides, is lost.
inline constexpr float LOST_MARGIN = 1.0f;

struct BubbleWall {
  eng::Vec2 center{0.0f};
  eng::Vec2 size{0.2f, 1.0f};
  float angle = 0.0f;  // degrees about z
  template <class V>
  void Visit(V&& v) {
    v("center", center, dataset::REQUIRED), v("size", size, dataset::REQUIRED),
        v("angle", angle, dataset::OPTIONAL);
  }
};

// A ball: active ones (coloured) fall once freed; inactive ones (grey) hang frozen until an
// active ball touches them.
struct BubbleBall {
  eng::Vec2 position{0.0f};
  bool active = true;
  template <class V>
  void Visit(V&& v) {
    v("position", position, dataset::REQUIRED), v("active", active, dataset::OPTIONAL);
  }
};

struct BubblePlace {
  eng::Vec2 position{0.0f};
  float radius = 0.35f;
  template <class V>
  void Visit(V&& v) {
    v("position", position, dataset::REQUIRED), v("radius", radius, dataset::OPTIONAL);
  }
};

struct BubbleGoal {
  eng::Vec2 center{0.0f, 0.6f};
  eng::Vec2 size{2.0f, 1.2f};
  template <class V>
  void Visit(V&& v) {
    v("center", center, dataset::REQUIRED), v("size", size, dataset::REQUIRED);
  }
};

struct BubbleBallsLayout {
  std::vector<BubbleWall> walls;
  std::vector<BubbleBall> balls;        // the normal set
  std::vector<BubbleBall> rewardBalls;  // the set a rewarded video swaps in
  std::vector<BubblePlace> bubbles;
  BubbleGoal goal;
  int needCount = 10;
  float spawnerY = 14.0f;    // where the camera starts (its centre's height)
  float bottomLimit = 5.5f;  // the lowest the camera's centre goes
  template <class V>
  void Visit(V&& v) {
    v("walls", walls, dataset::OPTIONAL), v("balls", balls, dataset::REQUIRED),
        v("rewardBalls", rewardBalls, dataset::REQUIRED), v("bubbles", bubbles, dataset::REQUIRED),
        v("goal", goal, dataset::REQUIRED), v("needCount", needCount, dataset::REQUIRED),
        v("spawnerY", spawnerY, dataset::REQUIRED),
        v("bottomLimit", bottomLimit, dataset::REQUIRED);
  }
  // Rejects a board that cannot be played: no bubble, no ball or an empty reward set, a needed
  // count below one or above either set's balls, anything off the board, a goal of no size, a
  // camera that would start below where it stops.
  void Check(const Where& w) const;
};

}  // namespace mischief::bubbleballs
