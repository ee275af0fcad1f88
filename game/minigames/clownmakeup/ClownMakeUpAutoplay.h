#pragma once
#include "game/automation/AutoplayStrategy.h"

namespace mischief::clownmakeup {

// The bot: taps the first nose that costs no video, then presses on the brush and zigzags it
// over the guide round the mouth until Next comes, and presses Next. The prank plays by itself.
class ClownMakeUpAutoplay final : public AutoplayStrategy {
 public:
  static constexpr int BUTTON_SETTLE_FRAMES = 40;  // the menu's buttons pop in
  static constexpr int STEPS = 40;                 // frames once round the guide
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  int wait_ = 0;
  int step_ = 0;
};

}  // namespace mischief::clownmakeup
