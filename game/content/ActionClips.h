#pragma once
#include "engine/anim/AnimationClip.h"

namespace mischief {

// Clips the action pranks share, for the built characters (CharacterClip).
namespace ActionClips {
// Loop 0.8 s: both arms up, bouncing, laughing (a prankster's win, for as long as it shows).
eng::ClipPtr Cheer();
// Loop 1.2 s: fists clenched, leaning in, shaking the head (a victim's held glare).
eng::ClipPtr AngryHold();
}  // namespace ActionClips

}  // namespace mischief
