#pragma once
#include <string>
#include <vector>

#include "game/minigames/exitfromroom/RoomLayout.h"

namespace mischief::exitfromroom {

// The rooms as templates in the resources store: "rooms/<name>" for each room, and the kind's
// default template (the first room in name order).
namespace RoomRegistry {
// Registers a layout under "rooms/<name>" (replacing an earlier one of the same name).
void Register(const std::string& name, const RoomLayout& room);
// Loads and checks every <dir>/*.json in name order and registers it; the first becomes the
// default. Throws RoomLayoutError naming the file and field of the first bad room, or the folder
// when it is missing or holds no room. Returns the registered names.
std::vector<std::string> LoadFolder(const std::string& dir);
}  // namespace RoomRegistry

}  // namespace mischief::exitfromroom
