#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::cardriving {

// A straight road with kerbs, verges and houses, the player's car, the following camera with
// its shake and the hint; the traffic and pedestrians come from the road's layout.
eng::GameObject& BuildCarDrivingTemplate();

}  // namespace mischief::cardriving
