#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "game/minigames/exitfromroom/RoomLayout.h"

namespace mischief::exitfromroom {

// Builds a whole escape-room stage from a layout: floor, walls, exit, the line of animals with
// its head marker, hunters with their sight fans and patrols, cages, doors and keys, switches,
// push bars, trapdoors, currents, shrinking pickups, the top-down camera and the screen (the
// tutorial hint and the reward button), wired into an ExitFromRoomGameManager on the root.
eng::GameObject& BuildRoomStage(const RoomLayout& room);
// The stage of the kind's first room (its template).
eng::GameObject& BuildDefaultRoomStage();

// The room layout a built stage came from (for bots and tests), or null.
const RoomLayout* LayoutOf(const eng::GameObject& stageRoot);

}  // namespace mischief::exitfromroom
