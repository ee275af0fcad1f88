#include "game/core/KindKit.h"
#include "game/minigames/destroypaidbills/DestroyPaidBillsAutoplay.h"
#include "game/minigames/destroypaidbills/DestroyPaidBillsStageManager.h"
#include "game/minigames/destroypaidbills/DestroyPaidBillsTemplate.h"

// The shredder's layouts (assets/destroypaidbills/*.json) are read and checked as the kind
// registers: a bad one stops the start with file and field.
MISCHIEF_KIND(DestroyPaidBills, destroypaidbills::DestroyPaidBillsStageManager,
              &destroypaidbills::BuildDestroyPaidBillsTemplate,
              destroypaidbills::DestroyPaidBillsAutoplay);
