#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace mischief::buttjutsu {

// The animation names the butt-jutsu manager drives.
namespace ButtJutsuParams {
// Player variants.
inline constexpr const char* PRE_JUTSU = "PreJutsu";
inline constexpr const char* JUTSU = "Jutsu";  // trigger and the state the manager waits in
inline constexpr const char* WIN = "Win";
// Victim variants.
inline constexpr const char* BUTT = "Butt";
}  // namespace ButtJutsuParams

// The shared character controller extended with the prank's states: Butt bends over (0.5 s) to
// reach for a coin on the ground and stays bent (ButtHold); PreJutsu crouches into the stance,
// hands clasped, and bobs there; Jutsu (0.5 s) lunges and thrusts the fingers, then holds the
// lunge (JutsuHold); Win cheers on. Every variant, player or victim, plays it.
std::shared_ptr<const eng::AnimatorController> ButtJutsuController();

}  // namespace mischief::buttjutsu
