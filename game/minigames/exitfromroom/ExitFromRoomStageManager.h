#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/exitfromroom/ExitFromRoomDataSet.h"
#include "game/minigames/exitfromroom/ExitFromRoomGameManager.h"
#include "game/minigames/exitfromroom/RoomLayout.h"

namespace mischief::exitfromroom {

// Creates each escape-room stage, built from the room its entry names (the layouts of
// assets/exitfromroom/, loaded and checked as the kind registers), else from the first room.
class ExitFromRoomStageManager final
    : public KindStageManager<ExitFromRoomStageManager, StageType::ExitFromRoom,
                              ExitFromRoomGameManager, ExitFromRoomDataSet, RoomLayout> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override;
};

}  // namespace mischief::exitfromroom
