#pragma once
#include "game/automation/AutoplayStrategy.h"

namespace mischief::graffiti {

// The bot watches the owner: it sprays while the owner is calm with more than 0.3 s of calm
// left, and lets go as soon as the owner starts to turn ("!").
class GraffitiAutoplay final : public AutoplayStrategy {
 public:
  static constexpr float MARGIN = 0.3f;
  void Step(eng::World& world, AutoplayFinger& finger) override;
};

}  // namespace mischief::graffiti
