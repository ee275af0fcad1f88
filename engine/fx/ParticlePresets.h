#pragma once
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {

// The effects the game uses everywhere. One-shots (confetti, splash, pops) are non-looping
// bursts that end by themselves; dust and smoke loop until stopped.
enum class ParticlePreset {
  Confetti,   // multi-colour squares bursting up, falling under gravity
  Dust,       // soft brown puffs near the ground
  Sparks,     // fast additive yellow sparks
  Splash,     // blue drops thrown up in a hemisphere
  Smoke,      // slow grey puffs rising and growing
  HeartsPop,  // a small pop of hearts
  StarsPop,   // a small pop of stars
};

// Sets every field the preset cares about (and leaves the rest as they are).
void ApplyParticlePreset(ParticleSystem& ps, ParticlePreset preset);
// Adds a particle system with the preset to the object; it plays at once unless told not to.
ParticleSystem& AddParticlePreset(GameObject& go, ParticlePreset preset, bool play = true);

}  // namespace eng
