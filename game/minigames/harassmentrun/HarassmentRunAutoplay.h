#pragma once
#include "engine/scene/Math.h"
#include "game/automation/AutoplayStrategy.h"

namespace mischief::harassmentrun {

// The bot touches to start the ride, then keeps its finger down and steers into the lane with
// the most items in the stretch ahead.
class HarassmentRunAutoplay final : public AutoplayStrategy {
 public:
  static constexpr float LOOK_AHEAD = 5.0f;
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  eng::Vec2 pointer_{0.0f};
  bool recentre_ = false;
};

}  // namespace mischief::harassmentrun
