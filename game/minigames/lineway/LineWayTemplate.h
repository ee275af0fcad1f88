#pragma once
#include "engine/scene/GameObject.h"
#include "game/minigames/lineway/LineWayLayout.h"

namespace mischief::lineway {

// Builds a whole line-way stage from a layout: the lawn the paths are drawn on (with its hedge
// and the park around it), each character's start and goal discs in its own colour with a flag
// at the goal, the guards with their reach drawn round them, the camera framing the lawn, and
// the tutorial (a finger over each start and a line of text), wired into a LineWayGameManager
// on the returned root. The characters and pens are copied from templates when it starts.
eng::GameObject& BuildLineWayStage(const LineWayLayout& layout);

}  // namespace mischief::lineway
