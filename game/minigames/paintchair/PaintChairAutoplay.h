#pragma once
#include <vector>

#include "engine/scene/Math.h"
#include "game/automation/AutoplayStrategy.h"

namespace mischief::paintchair {

// The bot: picks the stage's second colour, then presses on the seat top and sweeps it row by
// row (every other row first, so the first passes already spread the paint over the whole
// top), following the turning seat on screen, until the painting ends. The prank plays by
// itself.
class PaintChairAutoplay final : public AutoplayStrategy {
 public:
  void Step(eng::World& world, AutoplayFinger& finger) override;

  // The sweep's points in the seat top's texture coordinates, a few per cell.
  static std::vector<eng::Vec2> SweepPath();

 private:
  std::vector<eng::Vec2> path_;
  size_t index_ = 0;
  int wait_ = 0;
  bool colourChosen_ = false;
};

}  // namespace mischief::paintchair
