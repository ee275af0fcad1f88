#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/makecoffee/MakeCoffeeDataSet.h"
#include "game/minigames/makecoffee/MakeCoffeeGameManger.h"
#include "game/minigames/makecoffee/MakeCoffeeLayout.h"

namespace mischief::makecoffee {

// Creates each make-coffee stage: a copy of the template, laid out by the entry's level.
class MakeCoffeeStageManager final
    : public KindStageManager<MakeCoffeeStageManager, StageType::MakeCoffee, MakeCoffeeGameManger,
                              MakeCoffeeDataSet, MakeCoffeeLayout> {};

}  // namespace mischief::makecoffee
