#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/graffiti/CarGraffitiManager.h"
#include "game/minigames/graffiti/GraffitiDataSet.h"

namespace mischief::graffiti {

// Creates each graffiti stage: a copy of the template, given the owner; then the entry's set of
// pieces on the car's flank, whose times are summed once they are in.
class GraffitiStageManager final
    : public KindStageManager<GraffitiStageManager, StageType::Graffiti, CarGraffitiManager,
                              GraffitiDataSet> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override;
};

}  // namespace mischief::graffiti
