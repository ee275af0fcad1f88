#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"

namespace eng {
class Camera;
}

namespace mischief::match3d {

class Match3DObject;

// The bot: it drags an object it can see onto the left slot, then that object's twin onto the
// right slot, pair after pair, as a player would. It takes an object by a part that shows (the
// ray from the camera meets it first), so one half behind another is still taken. A twin
// hidden under other objects is uncovered first: the object on top is dragged aside to a free
// spot of the table.
class Match3DAutoplay final : public AutoplayStrategy {
 public:
  static constexpr int MOVE_FRAMES = 14;
  static constexpr int SETTLE_FRAMES = 24;  // after a drop: the snap, the check, the merge

  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  void DragTo(const eng::Camera& cam, eng::Vec2 from, eng::Vec3 to);
  BotGestures gestures_;
  int aside_ = 0;  // objects moved aside so far, to spread them over the table
};

}  // namespace mischief::match3d
