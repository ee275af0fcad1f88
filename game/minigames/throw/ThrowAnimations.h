#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace mischief::throwprank {

// The thrower's controller: the shared character states plus "crouchidle" (crouched, the right
// hand up and back with the insect), "Dance" (cheering) and "Miserable" (slumped), played by
// name.
std::shared_ptr<const eng::AnimatorController> ThrowerController();
// A victim's: standing, the bool "IdleWalk" walks, the bool "Panic" flails from any state.
std::shared_ptr<const eng::AnimatorController> VictimController();

}  // namespace mischief::throwprank
