#pragma once
#include "engine/scene/Transform.h"
#include "game/minigames/exitfromroom/Hunter.h"
#include "game/minigames/exitfromroom/PlayerController.h"
#include "game/minigames/exitfromroom/RoomLayout.h"

namespace mischief::exitfromroom {

// The room's cast. A hunter: a person with the sight fan on the floor, its patrol and the cage
// the reward help drops on it ("Hunter<index>", its look picked by `look` and the index).
Hunter& BuildHunter(eng::Transform& parent, const HunterDef& s, int index);
// The line of animals, head first, one behind the other along the start heading, with the
// head's marker ring and the controller that leads it.
PlayerController& BuildLine(eng::Transform& parent, const RoomLayout& room);

}  // namespace mischief::exitfromroom
