#include "game/minigames/exitfromroom/ExitFromRoomStageManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/Templates.h"

namespace mischief::exitfromroom {

eng::GameObject* ExitFromRoomStageManager::InitStage(const DataSet& data) {
  if (data.room.IsSet()) {
    if (eng::Template room = eng::Resources::Load(data.room.path)) return &room.Instantiate();
    eng::LogLine("ExitFromRoom: no room " + data.room.path + "; using the default room");
  }
  if (!stageData) return nullptr;
  return &stageData.Instantiate();
}

}  // namespace mischief::exitfromroom
