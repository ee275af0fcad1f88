#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace mischief::baseballfist {

// The animation names the duel drives.
namespace BaseBallFistParams {
inline constexpr const char* ROCK = "Rock";  // the hands' triggers (BaseBallFistMove::animName)
inline constexpr const char* PAPER = "Paper";
inline constexpr const char* SCISSOR = "Scissor";
inline constexpr const char* ANGRY = "Angry";
inline constexpr const char* WIN = "Win";
inline constexpr const char* SAD = "Sad";
inline constexpr const char* PREPARE = "Prepare";    // bool: the ready stance
inline constexpr const char* DONE = "Done";          // bool: the duel is over
inline constexpr const char* DEFEATED = "Defeated";  // bool: this one lost it
}  // namespace BaseBallFistParams

// The shared character controller extended for the duel: Prepare bounces in the ready stance
// (fist by the chest) from Idle; each hand's trigger pumps the fist twice and thrusts it out
// (0.6 s), held until the reaction; Win cheers (1.6 s), Sad slumps (1.4 s) and the shared Angry
// stomps, each back to Idle; with Done, Idle goes to a held cheer, or, once Defeated, to a shy
// crouch.
std::shared_ptr<const eng::AnimatorController> BaseBallFistController();

}  // namespace mischief::baseballfist
