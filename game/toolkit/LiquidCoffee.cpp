/*
 * Fill runs backwards here: progress starts at emptyLiquidLevel and each trigger entry subtracts
 * DROP_FILL, so a smaller value means a fuller cup.
 */
#include "game/toolkit/LiquidCoffee.h"

#include <algorithm>
#include <cmath>

namespace mischief {

void LiquidCoffee::Awake() {
  Liquid::Awake();
  progress = emptyLiquidLevel;
}

void LiquidCoffee::OnTriggerEnter2D(eng::Collider2D&) {
  // std::clamp needs its low bound no greater than its high one, so the bound is made positive
  // even for a negative MaxWobble.
  const float bound = std::abs(MaxWobble);
  AddSlosh(std::clamp(DROP_WOBBLE * MaxWobble, -bound, bound));
  progress -= DROP_FILL;
  WriteFill();
}

}  // namespace mischief
