#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/dighole/DigHoleGameManager.h"

namespace mischief::dighole {

// Creates each dig-hole stage: a copy of the kind's template, initialised with the entry's
// DataSet (TargetIndex picks the victim, prankItems the bar's items).
class DigHoleStageManager final : public KindStageManager<DigHoleStageManager, StageType::DigHole> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override {
    return CommonInitStage<DigHoleGameManager>(data);
  }
};

}  // namespace mischief::dighole
