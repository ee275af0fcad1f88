#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::smashhead {

// Builds the smash-head stage: the house front, the prankster on the porch with the hammer and
// the dung shovel, the three victims with their walks, hit guides and hit effects, the mark,
// the camera and the reward button, wired into a SmashHeadGameManager on the returned root.
eng::GameObject& BuildSmashHeadTemplate();

}  // namespace mischief::smashhead
