#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/exitfromroom/ExitFromRoomDataSet.h"
#include "game/minigames/exitfromroom/ExitFromRoomGameManager.h"

namespace mischief::exitfromroom {

// Creates each escape-room stage: a copy of the room the entry names (a registered room
// template), or of the kind's default room when the entry names none. An unknown room falls
// back to the default with a log line.
class ExitFromRoomStageManager final
    : public KindStageManager<ExitFromRoomStageManager, StageType::ExitFromRoom,
                              ExitFromRoomGameManager, ExitFromRoomDataSet> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override;
};

}  // namespace mischief::exitfromroom
