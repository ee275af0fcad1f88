#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::harassmentrun {

// A straight road with its goal, the board with the rider models on it, three victims at the
// end (one shown), the follow camera and the hint; the items are laid when the stage starts.
eng::GameObject& BuildHarassmentRunTemplate();

}  // namespace mischief::harassmentrun
