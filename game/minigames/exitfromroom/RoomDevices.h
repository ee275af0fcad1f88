#pragma once
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"
#include "game/minigames/exitfromroom/RoomLayout.h"

namespace mischief::exitfromroom {

// The room's devices, each numbered by its place in the layout's list: a cage holding an animal
// that joins the line when freed; a locked door with its key; a push bar and its floor switch;
// a trapdoor and its switch; an electric current and its switch; a shrinking mushroom.
void BuildCage(eng::Transform& parent, const CageDef& s, int index);
void BuildDoor(eng::Transform& parent, const DoorDef& s, int index);
void BuildPusher(eng::Transform& parent, const PusherDef& s, int index);
void BuildPitfall(eng::Transform& parent, const PitfallDef& s, int index);
void BuildCurrent(eng::Transform& parent, const CurrentDef& s, int index);
void BuildShrink(eng::Transform& parent, eng::Vec2 at, int index);

}  // namespace mischief::exitfromroom
