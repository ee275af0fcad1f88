#pragma once
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"
#include "game/minigames/pipe/PipeSolver.h"

namespace mischief::pipe {

class PipeGameManager;
class PipeConnectPoint;

// The bot. It takes the solver's first winning placing and drags one end at a time onto its
// socket, each from where it swings at that moment; an end sitting in the wrong socket is
// pulled out and let go in open space first. It never touches the reward button.
class PipeAutoplay final : public AutoplayStrategy {
 public:
  static constexpr int SETTLE_FRAMES = 24;  // after each drop: the snap takes 0.3 s
  static constexpr int DRAG_MOVES = 12;

  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  void Drag(const eng::Camera& cam, const eng::Vec3& from, const eng::Vec3& to);
  // A spot within the end's reach that no free socket would snap it into.
  eng::Vec3 OpenSpot(const PipeGameManager& game, const PipeConnectPoint& end) const;

  eng::Ref<PipeGameManager> game_;
  PipePlacing plan_;
  BotGestures gestures_;
};

}  // namespace mischief::pipe
