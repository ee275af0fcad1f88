#pragma once
#include <vector>

#include "engine/scene/Math.h"
#include "game/automation/AutoplayStrategy.h"

namespace mischief::emojipuzzle {

// The bot: for each left picture without a right link, it presses on the picture and drags the
// finger in small steps onto a free right picture of the same emoji, then lets go, as a player
// draws a line. The finger goes out into the gap between the columns, along it and then in, so
// it crosses no other picture on the way (the first one crossed would take the line).
class EmojiPuzzleAutoplay final : public AutoplayStrategy {
 public:
  static constexpr float STEP_PIXELS = 24.0f;  // finger travel per frame

  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  std::vector<eng::Vec2> path_;  // the rest of the line being drawn
  size_t next_ = 0;
  int wait_ = 0;
};

}  // namespace mischief::emojipuzzle
