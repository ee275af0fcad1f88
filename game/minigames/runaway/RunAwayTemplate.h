#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::runaway {

// A long park path with hedges and trees, the running character, three chasers (one shown per
// stage), the chase camera, the opening title and the swipe lesson; the obstacles and zones
// come from the course's layout.
eng::GameObject& BuildRunAwayTemplate();

}  // namespace mischief::runaway
