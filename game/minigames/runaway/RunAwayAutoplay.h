#pragma once
#include "engine/scene/Math.h"
#include "game/automation/AutoplayStrategy.h"

namespace mischief::runaway {

// The bot keeps a finger down and swipes toward the free lane of the next row of obstacles
// nearest the character's x; at the swipe lesson it swipes a little to go on.
class RunAwayAutoplay final : public AutoplayStrategy {
 public:
  static constexpr float LOOK_AHEAD = 4.0f;  // units of course looked ahead
  static constexpr float MARGIN = 0.08f;     // kept inside a free lane's edges
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  eng::Vec2 pointer_{0.0f};
  bool recentre_ = false;
};

}  // namespace mischief::runaway
