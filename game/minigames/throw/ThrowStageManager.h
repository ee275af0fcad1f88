#pragma once
#include "engine/scene/Templates.h"
#include "game/core/KindStageManager.h"
#include "game/minigames/throw/ThrowDataSet.h"
#include "game/minigames/throw/ThrowGameManager.h"

namespace mischief::throwprank {

// Creates each throw stage: a copy of the entry's scenery, a copy of the kind's template
// initialised with the entry's data set, the scenery placed under it. A second stage manager
// stays alive but unregistered.
class ThrowStageManager final
    : public KindStageManager<ThrowStageManager, StageType::Throw, ThrowGameManager, ThrowDataSet> {
 public:
  static constexpr bool DUPLICATE_STAYS = true;

  eng::GameObject* InitStage(const ThrowDataSet& data) override {
    eng::Template scenery = eng::Resources::Load(data.stage.path);
    eng::GameObject* stage = scenery ? &scenery.Instantiate() : nullptr;
    eng::GameObject* root = CommonInitStage(stageData, data);
    if (stage) {
      if (root) {
        stage->transform().SetParent(&root->transform(), false);
      } else {
        eng::Destroy(*stage);
      }
    }
    return root;
  }
};

}  // namespace mischief::throwprank
