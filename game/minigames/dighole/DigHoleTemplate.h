#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::dighole {

inline constexpr const char* TEMPLATE_PATH = "minigames/DigHole";
inline constexpr const char* DIRT_BURST_PATH = "minigames/DigHole/DirtBurst";
inline constexpr int VICTIM_VARIANTS = 3;

// The template's placements the tests and the bot rely on.
inline constexpr float HOLE_RADIUS = 0.7f;    // wide enough for the cell rule (21 cells)
inline constexpr float DIG_AREA_SIZE = 3.4f;  // the paintable square round the hole
inline constexpr int DIG_AREA_TEXELS = 384;
inline constexpr float PIT_DEPTH = 1.0f;

// Builds the dig-hole stage: a garden lawn with the marked spot, the shovel, the player, the
// victims, the leaf covering, the item bar and the intro and prank sequences.
eng::GameObject& BuildDigHoleTemplate();

}  // namespace mischief::dighole
