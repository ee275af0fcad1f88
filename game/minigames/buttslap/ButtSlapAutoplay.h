#pragma once
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"

namespace mischief::buttslap {

// The bot: once the game is Playing it taps the middle of the play field, as a player would.
// The gauge does not matter, so the first tap is as good as any; should one be lost it taps
// again half a second later.
class ButtSlapAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  BotGestures gestures_;  // a tap, then the wait before the next may go
};

}  // namespace mischief::buttslap
