#pragma once
#include "engine/scene/Math.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"

namespace mischief::tietobed {

// The bot buckles the straps one after another as a finger would: once the game is Playing and
// the dragger is free, it presses on a loose end where the camera shows it, moves in steps to
// where that strap's buckle (the one of its colour) lies on the dragging plane, and lets go.
// It takes half a second to look at the bed before its first drag.
class TieToBedAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  static constexpr int MOVE_STEPS = 12;
  static constexpr int SETTLE_FRAMES = 12;
  static constexpr int LOOK_FRAMES = 30;  // a look at the board (and its hints) before the first
  int looked_ = 0;
  BotGestures gestures_;
};

}  // namespace mischief::tietobed
