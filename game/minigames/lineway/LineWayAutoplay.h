#pragma once
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/BotGestures.h"

namespace mischief::lineway {

class LineWayGameManager;

// The bot. It solves the level (the same search that proves it at start) and draws each
// character's way with the finger, one after another, from the start disc to the goal; the
// last release sends everyone off together. Should the level not be won once they have all
// stopped, it draws them all again.
class LineWayAutoplay final : public AutoplayStrategy {
 public:
  static constexpr int SETTLE_FRAMES = 12;          // before the first touch, and after each walk
  static constexpr float PIXELS_PER_FRAME = 22.0f;  // how fast the finger draws

  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  void Reset(LineWayGameManager& game);
  bool AnyoneWalking() const;

  eng::Ref<LineWayGameManager> game_;
  std::vector<std::vector<eng::Vec3>> ways_;  // the solved way of each character, on the ground
  BotGestures gestures_;
  size_t next_ = 0;  // the character whose way is drawn next
};

}  // namespace mischief::lineway
