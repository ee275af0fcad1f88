#pragma once
#include "game/automation/AutoplayStrategy.h"

namespace mischief::throwprank {

// The bot: it taps the first insect of the menu, presses below the thrower and sweeps its aim
// upward, steering sideways toward where the victim walks, and lets go on the first frame the
// arc turns green (a sweep that runs out starts again). Told to lose, it flicks short each time.
class ThrowAutoplay final : public AutoplayStrategy {
 public:
  static constexpr float SWEEP_STEP = 5.0f;   // reference units up per frame
  static constexpr float SWEEP_TOP = 600.0f;  // a sweep that gets here starts again
  static constexpr float SHORT_FLICK = 20.0f;

  void Step(eng::World& world, AutoplayFinger& finger) override;
  bool PlayToLose() override {
    losing_ = true;
    return true;
  }

 private:
  int wait_ = 0;
  bool chosen_ = false;
  bool aiming_ = false;
  float dy_ = 0.0f;
  bool losing_ = false;
};

}  // namespace mischief::throwprank
