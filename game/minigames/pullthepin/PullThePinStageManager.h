#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/pullthepin/PullThePinDataSet.h"
#include "game/minigames/pullthepin/PullThePinGameManager.h"
#include "game/minigames/pullthepin/PullThePinLayout.h"

namespace mischief::pullthepin {

// Creates each pull-the-pin stage from the board its entry names (assets/pullthepin/, read and
// checked as the kind registers), else the first, initialised with the entry's data set.
class PullThePinStageManager final
    : public KindStageManager<PullThePinStageManager, StageType::PullThePin, PullThePinGameManager,
                              PullThePinDataSet, PullThePinLayout> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override;
};

}  // namespace mischief::pullthepin
