#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "game/minigames/exitfromroom/RoomLayout.h"

namespace mischief::exitfromroom {

// The kind's default template in the resources store (the first shipped room).
inline constexpr const char* TEMPLATE_PATH = "minigames/ExitFromRoom";
// Shipped rooms are registered as templates under "rooms/<file name without .json>".
inline constexpr const char* ROOM_PREFIX = "rooms/";

// Builds a whole escape-room stage from a layout: floor, walls, exit, the line of animals with
// its head marker, hunters with their sight fans and patrols, cages, doors and keys, switches,
// push bars, trapdoors, currents, shrinking pickups, the top-down camera and the screen (the
// tutorial hint and the reward button), wired into an ExitFromRoomGameManager on the root.
eng::GameObject& BuildRoomStage(const RoomLayout& room);

// The room layout a built stage came from (for bots and tests), or null.
const RoomLayout* LayoutOf(const eng::GameObject& stageRoot);

}  // namespace mischief::exitfromroom
