#include "game/minigames/exitfromroom/ExitFromRoomStageManager.h"

#include "game/minigames/exitfromroom/ExitFromRoomTemplate.h"

namespace mischief::exitfromroom {

// The room is built as a template copy, so its components are created once the whole room
// stands and see each other.
eng::GameObject* ExitFromRoomStageManager::InitStage(const DataSet&) {
  const RoomLayout* room = Level();
  if (!room) return nullptr;
  return &eng::Template(room->name, [room]() -> eng::GameObject& {
            return BuildRoomStage(*room);
          }).Instantiate();
}

}  // namespace mischief::exitfromroom
