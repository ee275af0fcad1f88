#pragma once
#include "engine/scene/Math.h"
#include "game/automation/AutoplayStrategy.h"

namespace mischief::chargephone {

// The bot drags the plug into the socket as a finger would: once the game is Playing it presses
// on the plug where the camera shows it, moves in steps to where the socket lies on the plug's
// carrying plane, and lets go; should the plug come back it tries again. It waits for the camera
// to come to rest before it aims.
class ChargePhoneAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  static constexpr int MOVE_STEPS = 10;
  static constexpr int SETTLE_FRAMES = 20;
  int step_ = -1;  // frames into the current drag; -1 when idle
  int cooldown_ = 0;
  eng::Vec2 from_{0.0f}, to_{0.0f};
  eng::Vec3 lastCamera_{0.0f};
};

}  // namespace mischief::chargephone
