#pragma once
#include "game/core/KindStageManager.h"
#include "game/minigames/cardriving/CarDrivingDataSet.h"
#include "game/minigames/cardriving/CarDrivingGameManager.h"
#include "game/minigames/cardriving/CarDrivingLayout.h"

namespace mischief::cardriving {

// Creates each driving stage: a copy of the template with the road the entry names ("level"),
// or the first shipped road.
class CarDrivingStageManager final
    : public KindStageManager<CarDrivingStageManager, StageType::CarDriving, CarDrivingGameManager,
                              CarDrivingDataSet, CarDrivingLayout> {};

}  // namespace mischief::cardriving
