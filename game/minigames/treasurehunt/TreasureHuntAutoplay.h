#pragma once
#include "game/automation/AutoplayStrategy.h"

namespace mischief::treasurehunt {

// The bot: presses on the glass and moves it over each hidden thing in turn, resting there
// until it is found, then on to the next. It leaves the reward button alone.
class TreasureHuntAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  int wait_ = 0;
};

}  // namespace mischief::treasurehunt
