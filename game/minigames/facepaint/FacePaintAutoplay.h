#pragma once
#include "game/automation/AutoplayStrategy.h"

namespace mischief::facepaint {

// The bot: picks the marker, presses on the tool where it stands and draws circles round the
// face until the Done button comes, then presses Done. The prank plays by itself.
class FacePaintAutoplay final : public AutoplayStrategy {
 public:
  static constexpr int TOOL = 1;  // the marker
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  int wait_ = 0;
  int step_ = 0;
};

}  // namespace mischief::facepaint
