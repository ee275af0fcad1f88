#pragma once
#include "engine/scene/GameObject.h"
#include "game/minigames/pullthepin/PullThePinLayout.h"

namespace mischief::pullthepin {

// A pull-the-pin stage built from its board: the room and the pit, the walls, the pins, the
// balls, both sides' prepared people, the camera, the dust and the hint's canvas, under a root
// holding the PullThePinGameManager.
eng::GameObject& BuildPullThePinStage(const PullThePinLayout& layout);

}  // namespace mischief::pullthepin
