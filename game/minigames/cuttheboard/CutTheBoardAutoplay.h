#pragma once
#include <cstddef>

#include "engine/scene/Object.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"

namespace mischief::cuttheboard {

class CutTheBoardGameManager;

// The bot. It plays the level's intended swipes as a finger would: each at its stored frame
// after play begins, a quick drag across the plank where the swipe meets it on screen.
class CutTheBoardAutoplay final : public AutoplayStrategy {
 public:
  static constexpr int SWIPE_MOVES = 6;

  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  eng::Ref<CutTheBoardGameManager> game_;
  BotGestures gestures_;
  int frame_ = 0;
  size_t next_ = 0;
};

}  // namespace mischief::cuttheboard
