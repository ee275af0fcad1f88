#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The game's sounds, made from code at start-up (it ships no recordings). Effects, each under a
// second: "pop", "slap", "whoosh", "coin", "win", "fail", "click" (buttons), "dig", "thud",
// "fall", "boom", "clunk", "squish", "print", "buzz", "squeak", "step", "key", "door", "alarm",
// "cage", "swing", "giggle"; and "music", an eight-second loop for the background.
const std::vector<std::string>& SynthSoundNames();
// Mono samples in [-1, 1] at the given rate; empty for an unknown name. Deterministic: the
// noise comes from a fixed seed.
std::vector<float> SynthesizeSound(std::string_view name, int sampleRate);
// The length SynthesizeSound gives, in seconds (0 for an unknown name).
float SynthSoundSeconds(std::string_view name);

}  // namespace eng
