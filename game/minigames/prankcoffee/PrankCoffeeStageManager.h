#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/prankcoffee/PrankCoffeeDataSet.h"
#include "game/minigames/prankcoffee/PrankCoffeeGameManager.h"

namespace mischief::prankcoffee {

// Creates each prank-coffee stage: a copy of the kind's template, initialised with the entry's
// DataSet.
class PrankCoffeeStageManager final
    : public KindStageManager<PrankCoffeeStageManager, StageType::PrankCoffee,
                              PrankCoffeeGameManager, PrankCoffeeDataSet> {};

}  // namespace mischief::prankcoffee
