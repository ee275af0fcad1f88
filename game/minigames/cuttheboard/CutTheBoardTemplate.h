#pragma once
#include "engine/scene/GameObject.h"
#include "game/minigames/cuttheboard/CutTheBoardLayout.h"

namespace mischief::cuttheboard {

// Builds a whole stage from a level: the room, its blocks and planks, the character, the door,
// the hazards, the side-view camera and the swipe surface, with the manager on the root.
eng::GameObject& BuildCutTheBoardStage(const CutTheBoardLayout& layout);

}  // namespace mischief::cuttheboard
