#pragma once
#include <cstddef>

#include "game/automation/AutoplayStrategy.h"

namespace mischief::makecoffee {

// The bot: picks the first liquid, then carves each emitter's channel along the path kept with
// the level, a finger's press moving a little each frame, every point re-projected through the
// camera as it follows the liquid down.
class MakeCoffeeAutoplay final : public AutoplayStrategy {
 public:
  static constexpr float STEP = 0.22f;  // world units the finger moves in a frame
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  int wait_ = 0;
  size_t emitter_ = 0;
  size_t point_ = 0;
  float along_ = 0.0f;
};

}  // namespace mischief::makecoffee
