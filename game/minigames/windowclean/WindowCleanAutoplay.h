#pragma once
#include "game/automation/AutoplayStrategy.h"

namespace mischief::windowclean {

// The bot: presses on the tool and wipes the glass in long strokes from side to side, each a
// little lower than the last (wrapping to the top), and lets go once past 80 %.
class WindowCleanAutoplay final : public AutoplayStrategy {
 public:
  static constexpr float STROKE_STEP = 0.12f;  // metres a frame along a stroke
  static constexpr float ROW_STEP = 0.05f;     // metres between strokes
  void Step(eng::World& world, AutoplayFinger& finger) override;

 private:
  float x_ = 0.0f;
  float y_ = 0.0f;
  float dir_ = 1.0f;
  int wait_ = 0;
};

}  // namespace mischief::windowclean
