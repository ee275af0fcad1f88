#pragma once
#include "engine/scene/Math.h"
#include "game/automation/AutoplayStrategy.h"

namespace mischief::makeexpression {

// The bot drags each wrong slider's handle along its bar to the right value and lets go; the
// release after the last one wins.
class MakeExpressionAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  static constexpr int MOVE_STEPS = 10;
  int step_ = -1;
  eng::Vec2 from_{0.0f}, to_{0.0f};
  int cooldown_ = 0;
};

}  // namespace mischief::makeexpression
