#include "game/minigames/destroypaidbills/DestroyPaidBillsStageManager.h"

#include "engine/scene/Log.h"

namespace mischief::destroypaidbills {

eng::GameObject* DestroyPaidBillsStageManager::InitStage(const DataSet&) {
  std::shared_ptr<const BillsLayout> layout =
      Level().IsSet() ? BillsLayouts::Find(Level().path) : BillsLayouts::Default();
  if (!layout) {
    eng::LogLine("DestroyPaidBills: no layout " + Level().path + "; using the first");
    layout = BillsLayouts::Default();
  }
  if (!stageData) return nullptr;
  eng::GameObject& root = stageData.Instantiate();
  if (auto* game = root.GetComponentInChildren<DestroyPaidBillsGameManger>(true))
    game->Init(*layout);
  return &root;
}

}  // namespace mischief::destroypaidbills
