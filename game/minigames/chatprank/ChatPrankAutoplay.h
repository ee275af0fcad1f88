#pragma once
#include "game/automation/AutoplayStrategy.h"

namespace mischief::chatprank {

// The bot reads the conversation as it stands, asks the solver for the free replies that win
// in the fewest taps, and taps the button showing the next one's text.
class ChatPrankAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  static constexpr int SETTLE_FRAMES = 20;  // a new set of buttons is read before it is tapped
  int shownFor_ = 0;
  size_t lastCount_ = 0;
};

}  // namespace mischief::chatprank
