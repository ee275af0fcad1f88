#pragma once
#include "engine/scene/Transform.h"
#include "game/minigames/exitfromroom/Goal.h"
#include "game/minigames/exitfromroom/RoomLayout.h"

namespace mischief::exitfromroom {

// The room itself: the checkered floor on the ground, the outer walls (open where the exit
// meets them) and the inner ones.
void BuildShell(eng::Transform& parent, const RoomLayout& room);
// The exit: a mat with an arrow pointing out of the room, over a floor trigger.
Goal& BuildExit(eng::Transform& parent, const RoomLayout& room);

}  // namespace mischief::exitfromroom
