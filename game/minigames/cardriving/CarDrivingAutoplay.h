#pragma once
#include "engine/scene/Math.h"
#include "game/automation/AutoplayStrategy.h"

namespace mischief::cardriving {

// The bot holds the finger down and steers into the lane that will be clear when the car gets
// there: it predicts where each vehicle and pedestrian will be as the car reaches it.
class CarDrivingAutoplay final : public AutoplayStrategy {
 public:
  static constexpr float HORIZON = 2.5f;     // seconds looked ahead
  static constexpr float LANE_CLEAR = 2.4f;  // sideways room a passing needs
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  eng::Vec2 pointer_{0.0f};
  bool recentre_ = false;
};

}  // namespace mischief::cardriving
