#pragma once
#include "game/automation/AutoplayStrategy.h"

namespace mischief::destroypaidbills {

// The bot holds its finger down in the middle of the screen from the first stack to the win.
class DestroyPaidBillsAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;
};

}  // namespace mischief::destroypaidbills
