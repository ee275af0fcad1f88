#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::washing {

// Builds the washing stage: a yard with the turning stand holding the dog, the soap and water
// hoses with their sprays, the dragger over the plane z = -1, the phase title and progress bar
// and the tutorial hint, wired into a WashingGameManager on the returned root.
eng::GameObject& BuildWashingTemplate();

}  // namespace mischief::washing
