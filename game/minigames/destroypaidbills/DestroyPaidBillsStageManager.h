#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/destroypaidbills/BillsLayout.h"
#include "game/minigames/destroypaidbills/DestroyPaidBillsDataSet.h"
#include "game/minigames/destroypaidbills/DestroyPaidBillsGameManger.h"

namespace mischief::destroypaidbills {

// Creates each shredder stage: a copy of the kind's template with the stacks of the layout the
// entry names (the first shipped layout when it names none).
class DestroyPaidBillsStageManager final
    : public KindStageManager<DestroyPaidBillsStageManager, StageType::DestroyPaidBills,
                              DestroyPaidBillsGameManger, DestroyPaidBillsDataSet, BillsLayout> {
 public:
  eng::GameObject* InitStage(const DataSet&) override;
};

}  // namespace mischief::destroypaidbills
