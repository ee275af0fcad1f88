#pragma once
#include "engine/scene/Math.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"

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
  BotGestures gestures_;
  eng::Vec3 lastCamera_{0.0f};
};

}  // namespace mischief::chargephone
