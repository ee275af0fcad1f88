/*
 * Copies the stage template and lays out the copy, leaving the template as it was; without a
 * template there is no stage and the result is null.
 */
#include "game/minigames/chargephone/ChargePhoneStageManager.h"

#include "game/minigames/chargephone/ChargePhoneLayouts.h"

namespace mischief::chargephone {

eng::GameObject* ChargePhoneStageManager::InitStage(const DataSet&) {
  const ChargePhoneLayout* layout = Level();
  if (!stageData) return nullptr;
  eng::GameObject& root = stageData.Instantiate();
  if (auto* game = root.GetComponentInChildren<ChargePhoneGameManager>(true))
    game->SetLevel(layout ? *layout : ChargePhoneLayouts::Default());
  return &root;
}

}  // namespace mischief::chargephone
