#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::makecoffee {

// The make-coffee scene, seen from the side: the camera, the walls, the ground, the cup, the
// liquid menu, the cutter; a level lays out the rest.
eng::GameObject& BuildMakeCoffeeTemplate();

}  // namespace mischief::makecoffee
