/*
 * Copies the stage template and has the copy's manager build its stacks from the level's layout,
 * or the fallback without one. Returns null without a template.
 */
#include "game/minigames/destroypaidbills/DestroyPaidBillsStageManager.h"

namespace mischief::destroypaidbills {

eng::GameObject* DestroyPaidBillsStageManager::InitStage(const DataSet&) {
  const BillsLayout* layout = Level();
  if (!stageData) return nullptr;
  eng::GameObject& root = stageData.Instantiate();
  if (auto* game = root.GetComponentInChildren<DestroyPaidBillsGameManger>(true))
    game->Init(layout ? *layout : BillsLayouts::Fallback());
  return &root;
}

}  // namespace mischief::destroypaidbills
