#include "game/core/GameContent.h"
#include "game/core/KindKit.h"
#include "game/minigames/destroypaidbills/DestroyPaidBillsAutoplay.h"
#include "game/minigames/destroypaidbills/DestroyPaidBillsStageManager.h"
#include "game/minigames/destroypaidbills/DestroyPaidBillsTemplate.h"

namespace mischief::destroypaidbills {
namespace {
// Every shipped layout is read and checked now: a bad one stops the start with file and field.
void LoadLayouts() {
  BillsLayouts::LoadFolder(GameContent::AssetsDirectory() + "/destroypaidbills");
}
}  // namespace
}  // namespace mischief::destroypaidbills

MISCHIEF_KIND(DestroyPaidBills, destroypaidbills::DestroyPaidBillsStageManager,
              &destroypaidbills::BuildDestroyPaidBillsTemplate,
              destroypaidbills::DestroyPaidBillsAutoplay, .setup = &destroypaidbills::LoadLayouts);
