#pragma once
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/automation/AutoplayStrategy.h"

namespace mischief::match3d {

class Match3DObject;

// The bot: it drags an object it can see onto the left slot, then that object's twin onto the
// right slot, pair after pair, as a player would. A twin hidden under other objects is
// uncovered first: the object on top is dragged aside to a free spot of the table.
class Match3DAutoplay final : public AutoplayStrategy {
 public:
  static constexpr int MOVE_FRAMES = 14;
  static constexpr int SETTLE_FRAMES = 24;  // after a drop: the snap, the check, the merge

  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  bool StartDrag(AutoplayFinger& finger, const Match3DObject& object, eng::Vec3 to);
  std::vector<eng::Vec2> path_;
  size_t next_ = 0;
  int wait_ = 0;
  int aside_ = 0;  // objects moved aside so far, to spread them over the table
};

}  // namespace mischief::match3d
