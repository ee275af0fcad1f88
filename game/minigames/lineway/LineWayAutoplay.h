#pragma once
#include <deque>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/automation/AutoplayStrategy.h"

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
  struct Touch {
    enum Kind { Down, Move, Up } kind;
    eng::Vec2 at;
  };
  void Reset(LineWayGameManager& game);
  void QueuePath(const std::vector<eng::Vec2>& screen);
  bool AnyoneWalking() const;

  eng::Ref<LineWayGameManager> game_;
  std::vector<std::vector<eng::Vec3>> ways_;  // the solved way of each character, on the ground
  std::deque<Touch> touches_;
  size_t next_ = 0;  // the character whose way is drawn next
  int wait_ = 0;
};

}  // namespace mischief::lineway
