#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace mischief::washing {

// The targets the stand can hold, each a WashingTarget with its body, its dirt blotches and
// colliders tagged "Target" that the soap finds: a dog, a car and a person, kept as templates
// "Washing/Targets/<name>" (registered on the first call).
void RegisterWashingTargets();
eng::GameObject& BuildDog();
eng::GameObject& BuildCar();
eng::GameObject& BuildPerson();
// The soap bubble template ("Washing/SoapBubble").
eng::Template SoapBubbleTemplate();

}  // namespace mischief::washing
