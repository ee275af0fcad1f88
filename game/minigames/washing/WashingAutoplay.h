#pragma once
#include "game/automation/AutoplayStrategy.h"

namespace mischief::washing {

// The bot: presses on the soap hose and sways it before the target until the soap phase ends;
// then takes the water hose and aims its spray at the nearest bubble on the near side, lifting
// the hose to the height whose tilt brings the spray there, and lets go once 70 % are rinsed.
class WashingAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  int step_ = 0;
  int heldPhase_ = 0;
};

}  // namespace mischief::washing
