#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/treasurehunt/TreasureHuntDataSet.h"
#include "game/minigames/treasurehunt/TreasureHuntGameManager.h"

namespace mischief::treasurehunt {

// Creates each treasure-hunt stage: a copy of the kind's template, then the entry's character
// in place of the template's own and the rewarded one, when set.
class TreasureHuntStageManager final
    : public KindStageManager<TreasureHuntStageManager, StageType::TreasureHunt,
                              TreasureHuntGameManager, TreasureHuntDataSet> {
 public:
  eng::GameObject* InitStage(const TreasureHuntDataSet& data) override;
};

}  // namespace mischief::treasurehunt
