#pragma once
#include <cstdint>

namespace mischief {

// The project's fixed physics layers. Their numbers are a project setting: templates, queries
// and the collision matrix all use these, so a layer means the same in every kind that uses it.
// Layers below 12 stay free for kinds that claim a layer by name (eng::Layers::Claim).
namespace GameLayers {
inline constexpr int PLAYER = 12;       // "Player": the walking character
inline constexpr int OUT_OF_PLAY = 13;  // "OutOfPlay": dead bodies, scraps too short to matter
inline constexpr int BOARD = 14;        // "Board": planks that can be cut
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
}  // namespace GameLayers

}  // namespace mischief
