#pragma once
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"

namespace mischief {

// The bot of the one-tap pranks (butt slap, butt jutsu): once the game is Playing it taps the
// middle of the play field, as a player would. Where the moment does not matter the first tap
// is as good as any; should one be lost it taps again half a second later.
class TapAutoplay final : public AutoplayStrategy {
 public:
  static constexpr int RETAP_FRAMES = 30;

  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  BotGestures gestures_;  // a tap, then the wait before the next may go
};

}  // namespace mischief
