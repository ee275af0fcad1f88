#include "game/minigames/chargephone/ChargePhoneStageManager.h"

#include "engine/scene/Log.h"
#include "game/minigames/chargephone/ChargePhoneLayouts.h"

namespace mischief::chargephone {

eng::GameObject* ChargePhoneStageManager::InitStage(const DataSet&) {
  const ChargePhoneLayout* layout = &ChargePhoneLayouts::Default();
  if (Level().IsSet()) {
    if (const ChargePhoneLayout* named = ChargePhoneLayouts::Find(Level().path))
      layout = named;
    else
      eng::LogLine("ChargePhone: no layout " + Level().path + "; playing the default");
  }
  if (!stageData) return nullptr;
  eng::GameObject& root = stageData.Instantiate();
  if (auto* game = root.GetComponentInChildren<ChargePhoneGameManager>(true))
    game->SetLevel(*layout);
  return &root;
}

}  // namespace mischief::chargephone
