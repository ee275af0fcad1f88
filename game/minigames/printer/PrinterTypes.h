#pragma once

namespace mischief::printer {

// Where the prank stands: before play, placing the loose cartridges, or plugging in the tubes.
enum class GamePhase { None = 0, PlaceInk = 1, ConnectInkTube = 2 };

// A tube's connection: none yet, onto its own cartridge, or onto another colour's.
enum class InkTubeStatus { Disconnected = 0, Right = 1, Wrong = 2 };

}  // namespace mischief::printer
