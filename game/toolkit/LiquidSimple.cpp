/*
 * Each step settles the slosh first, then takes in the motion.
 */
#include "game/toolkit/LiquidSimple.h"

namespace mischief {

void LiquidSimple::Start() {
  originalColor = GetColor();
}

void LiquidSimple::Step(float dt) {
  Settle(dt);
  TakeMotion(dt);
}

}  // namespace mischief
