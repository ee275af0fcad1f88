#pragma once
#include "game/automation/AutoplayStrategy.h"

namespace mischief::prankcoffee {

// The bot: once the menu is up, taps the button of the prank bottle (or, to lose, of a harmless
// one); the rest plays by itself.
class PrankCoffeeAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;
  bool PlayToLose() override {
    lose_ = true;
    return true;
  }

 private:
  bool lose_ = false;
  int wait_ = 0;
};

}  // namespace mischief::prankcoffee
