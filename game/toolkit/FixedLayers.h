#pragma once
#include <cstdint>

namespace mischief {

// Physics layers at fixed numbers, for the board-cutting actors (their numbers are a setting
// the templates, queries and collision matrix share). Named before any world is made, so the
// shared table of named layers (game/core/GameLayers.h) finds "Player" here and claims its
// other names elsewhere; planks are "Plank", apart from that table's probe-only "Board".
namespace FixedLayers {
inline constexpr int PLAYER = 12;       // "Player": the walking character
inline constexpr int OUT_OF_PLAY = 13;  // "OutOfPlay": dead bodies, scraps too short to matter
inline constexpr int BOARD = 14;        // "Plank": planks that can be cut
inline constexpr int LOCK = 15;         // "Lock": fixed blocks
inline constexpr int AGENT = 16;        // "Agent": gunmen
inline constexpr int HAZARD = 17;       // "Hazard": whatever kills on touch
inline constexpr int ANIMAL = 18;       // "Animal"
inline constexpr int SPRING = 19;       // "Spring"

// Names the layers above (idempotent; run before any template is built).
void Register();
// The collision matrix of the current physics world: what is out of play still lies on walls,
// planks, blocks and other scraps, but touches, triggers and blocks nothing else.
void ApplyCollisionMatrix();
}  // namespace FixedLayers

}  // namespace mischief
