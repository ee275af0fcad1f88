#pragma once
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"

namespace mischief::baseballfist {

// The bot: while the menu is up it presses the hand that beats the rival's next one, through
// the menu's button, as a player who knows the script would.
class BaseBallFistAutoplay final : public AutoplayStrategy {
 public:
  static constexpr int SETTLE_FRAMES = 30;

  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  BotGestures gestures_;
};

}  // namespace mischief::baseballfist
