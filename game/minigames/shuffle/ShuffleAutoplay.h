#pragma once
#include "game/automation/AutoplayStrategy.h"

namespace mischief::shuffle {

// The bot: it taps the first insect of the item menu that costs no video, watches the swaps
// and, once the boxes stand still, taps the box that holds the insect, as a sharp-eyed player
// would.
class ShuffleAutoplay final : public AutoplayStrategy {
 public:
  static constexpr int LOOK_FRAMES = 20;  // after the boxes stop, before the tap

  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  int wait_ = 0;
  int looked_ = 0;
};

}  // namespace mischief::shuffle
