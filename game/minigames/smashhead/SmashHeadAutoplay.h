#pragma once
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"

namespace mischief::smashhead {

// The bot: watches the walking victim and taps the play field (clear of the reward button)
// when the victim is within BOT_WINDOW of the mark, the way a player times the swing. A miss
// (a tap landing late) is followed by the next pass.
class SmashHeadAutoplay final : public AutoplayStrategy {
 public:
  static constexpr float BOT_WINDOW = 0.2f;
  static constexpr int SETTLE_FRAMES = 20;

  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  BotGestures gestures_;
};

}  // namespace mischief::smashhead
