#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/bubbleballs/BubbleBallsDataSet.h"
#include "game/minigames/bubbleballs/BubbleBallsGameManager.h"
#include "game/minigames/bubbleballs/BubbleBallsLayout.h"

namespace mischief::bubbleballs {

// Creates each bubble-balls stage from the board its entry names (assets/bubbleballs/, read and
// checked as the kind registers), else the first. The first one created registers; later ones
// stay alive unregistered.
class BubbleBallsStageManager final
    : public KindStageManager<BubbleBallsStageManager, StageType::BubbleBalls,
                              BubbleBallsGameManager, BubbleBallsDataSet, BubbleBallsLayout> {
 public:
  static constexpr bool DUPLICATE_STAYS = true;
  eng::GameObject* InitStage(const DataSet& data) override;
};

}  // namespace mischief::bubbleballs
