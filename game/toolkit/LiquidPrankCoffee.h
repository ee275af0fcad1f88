#pragma once
#include "game/toolkit/Liquid.h"

namespace mischief {

// The prank-coffee cup: it sloshes only when shaken (its motion is ignored), and its texture
// (the poured layer) slowly turns by scrolling along u with the game clock.
class LiquidPrankCoffee : public Liquid {
 public:
  float rotateSpeed = 0.05f;  // texture widths per second

  void Step(float dt) override;
};

}  // namespace mischief
