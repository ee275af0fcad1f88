#pragma once
#include "engine/scene/GameObject.h"
#include "game/minigames/bubbleballs/BubbleBallsLayout.h"

namespace mischief::bubbleballs {

// A bubble-balls stage built from its board: the shaft and its walls, the bubbles, both ball
// sets, the tub with its prepared targets, the following camera, the counter and the reward
// button, under a root holding the BubbleBallsGameManager.
eng::GameObject& BuildBubbleBallsStage(const BubbleBallsLayout& layout);

}  // namespace mischief::bubbleballs
