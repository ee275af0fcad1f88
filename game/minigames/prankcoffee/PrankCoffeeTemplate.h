#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::prankcoffee {

// The prank-coffee scene: a kitchen table seen from the front, the victims (one shown per
// stage), phone and cup, the three bottles, the menu and the sequences.
eng::GameObject& BuildPrankCoffeeTemplate();

}  // namespace mischief::prankcoffee
