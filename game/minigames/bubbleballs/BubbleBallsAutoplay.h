#pragma once
#include "engine/scene/Object.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"

namespace mischief::bubbleballs {

class BubbleBallsGameManager;

// The bot: rubs the bubbles away top down, each time the row of the highest whole one in view,
// in one stroke along it, as a finger would; it waits while none is in view (the camera follows the
// falling balls down). It never touches the reward button.
class BubbleBallsAutoplay final : public AutoplayStrategy {
 public:
  static constexpr int FIRST_FRAMES = 10;
  static constexpr int GAP_FRAMES = 20;    // after each stroke
  static constexpr float ROW_SPAN = 0.3f;  // bubbles this close in height are one row

  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  eng::Ref<BubbleBallsGameManager> game_;
  bool playing_ = false;
  BotGestures gestures_;
};

}  // namespace mischief::bubbleballs
