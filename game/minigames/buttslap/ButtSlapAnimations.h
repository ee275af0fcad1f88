#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace mischief::buttslap {

// The animation names the butt-slap manager drives.
namespace ButtSlapParams {
// Player variants.
inline constexpr const char* BOY_WALK = "BoyWalk";
inline constexpr const char* SPANK = "Spank";  // trigger and the state the manager waits in
inline constexpr const char* WIN = "Win";
// Victim variants.
inline constexpr const char* GIRL_WALK = "GirlWalk";
inline constexpr const char* LOOK_BACK = "LookBack";
inline constexpr const char* ANGRY = "Angry";
}  // namespace ButtSlapParams

// The shared character controller extended with the prank's states: BoyWalk and GirlWalk walk
// on until told otherwise, Spank (0.8 s) runs off afterwards (state RunOff), Win cheers on,
// LookBack jumps and looks over the shoulder, Angry ends in a held glare
// (AngryHold). Every variant, player or victim, plays it.
std::shared_ptr<const eng::AnimatorController> ButtSlapController();

}  // namespace mischief::buttslap
