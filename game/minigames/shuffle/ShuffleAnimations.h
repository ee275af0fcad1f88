#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace mischief::shuffle {

// The prankster's controller: the shared character states plus the bools "Start" (rubbing its
// hands while it waits), "Dance" (cheering) and "Miserable" (slumped).
std::shared_ptr<const eng::AnimatorController> PranksterController();
// The victim's: it starts looking at the phone in its right hand; the bools "Idle" (standing,
// watching), "Eat" (the right hand at the mouth, chewing), "Smile" (enjoying it) and "Panic"
// (flailing) follow one another.
std::shared_ptr<const eng::AnimatorController> VictimController();

}  // namespace mischief::shuffle
