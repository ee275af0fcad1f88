#pragma once
#include "engine/scene/GameObject.h"
#include "game/minigames/exitfromroom/Animal.h"

namespace mischief::exitfromroom {

// Builds a low-poly animal of the escape room: a rounded body, head, ears, legs and tail from
// procedural meshes, with an animator of the states Idle, Run, Jump, Dance and Miserable, a box
// collider taller than the body (so a shrunk animal stays in the hunters' sight) and a physics
// body. The animal faces +z, stands on y = 0 and is about 0.17 long.
Animal& BuildAnimal(AnimalType type, eng::Transform* parent, const std::string& name);

}  // namespace mischief::exitfromroom
