#pragma once
#include "engine/scene/Object.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"

namespace mischief::pullthepin {

class PullThePinGameManager;

// The bot: taps the pins in the board's solution order, SOLUTION_GAP_FRAMES apart, each where
// it lies at that moment, as a thumb would.
class PullThePinAutoplay final : public AutoplayStrategy {
 public:
  static constexpr int FIRST_TAP_FRAMES = 10;  // after play begins

  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  eng::Ref<PullThePinGameManager> game_;
  size_t next_ = 0;
  bool playing_ = false;
  BotGestures gestures_;
};

}  // namespace mischief::pullthepin
