#pragma once
#include "engine/scene/Math.h"

namespace eng {

// One raw pointer report from the platform (mouse, touch) or from an injector (tests, bots,
// replays). Positions are window pixels, origin top left, y down.
enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
  int id = 0;  // the mouse is 0; touches have their own ids
  PointerAction action = PointerAction::Down;
  Vec2 position{0.0f, 0.0f};
};

}  // namespace eng
