#include "game/core/GameContent.h"
#include "game/core/KindKit.h"
#include "game/minigames/exitfromroom/ExitFromRoomAutoplay.h"
#include "game/minigames/exitfromroom/ExitFromRoomStageManager.h"
#include "game/minigames/exitfromroom/RoomRegistry.h"

namespace mischief::exitfromroom {
namespace {
// Every shipped room is read and checked now: a bad one stops the start with its file and field
// named (RoomLayoutError). The first room is also the kind's default template.
void LoadRooms() {
  RoomRegistry::LoadFolder(GameContent::AssetsDirectory() + "/rooms");
}
}  // namespace
}  // namespace mischief::exitfromroom

MISCHIEF_KIND(ExitFromRoom, exitfromroom::ExitFromRoomStageManager, nullptr,
              exitfromroom::ExitFromRoomAutoplay, .setup = &exitfromroom::LoadRooms);
