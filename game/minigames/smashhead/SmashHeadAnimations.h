#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace mischief::smashhead {

// The animation names the smash-head manager and its victims drive.
namespace SmashHeadParams {
inline constexpr const char* HIT = "Hit";             // prankster: the swing; victim: struck
inline constexpr const char* WIN = "Win";             // prankster
inline constexpr const char* IDLE_WALK = "IdleWalk";  // victim: walking while set
}  // namespace SmashHeadParams

// The prankster: holds the prop raised over the right shoulder (Ready); Hit swings it down in
// front of the right hand (0.7 s, the strike at 0.2 s) and back; Win cheers with it. The
// animated root is the character's (the prop hangs in the right hand).
std::shared_ptr<const eng::AnimatorController> SmashHeadPranksterController();
// The victims: Idle, Walk while IdleWalk is set; Hit (0.5 s, from anything) buckles under the
// blow and stays dazed (Dazed), whatever IdleWalk says.
std::shared_ptr<const eng::AnimatorController> SmashHeadVictimController();

}  // namespace mischief::smashhead
