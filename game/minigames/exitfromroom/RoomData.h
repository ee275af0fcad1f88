#pragma once
#include "engine/scene/Component.h"
#include "game/minigames/exitfromroom/RoomLayout.h"

namespace mischief::exitfromroom {

// The layout a stage was built from, kept on the stage's root for bots and tests.
class RoomData final : public eng::Component {
 public:
  RoomLayout layout;
};

}  // namespace mischief::exitfromroom
