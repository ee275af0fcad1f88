#pragma once

namespace mischief {

// The player's switches, kept in the settings store (SoundOn, MusicOn, HapticsOn: 1 on, 0 off;
// all on at first) and applied to the sound service and the haptics: sound effects, the music
// loop, vibration. A value that is neither 0 nor 1 counts as on.
namespace GameSettings {

enum class Switch { Sound, Music, Haptics };

bool IsOn(Switch which);
// Stores the switch at once and applies it.
void Set(Switch which, bool on);
// Applies every stored switch (at start, after the stores are open).
void Apply();

}  // namespace GameSettings
}  // namespace mischief
