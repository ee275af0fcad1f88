#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/buttslap/ButtSlapGameManager.h"

namespace mischief::buttslap {

// Creates each butt-slap stage: a copy of the kind's template, initialised with the entry's
// DataSet (TargetIndex picks the victim, PlayerIndex the player's character).
class ButtSlapStageManager final
    : public KindStageManager<ButtSlapStageManager, StageType::ButtSlap> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override {
    return CommonInitStage<ButtSlapGameManager>(data);
  }
};

}  // namespace mischief::buttslap
