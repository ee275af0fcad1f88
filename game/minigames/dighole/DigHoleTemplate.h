#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace mischief::dighole {

inline constexpr const char* TEMPLATE_PATH = "minigames/DigHole";
inline constexpr const char* DIRT_BURST_PATH = "minigames/DigHole/DirtBurst";
inline constexpr int VICTIM_VARIANTS = 3;

// The template's placements the tests and the bot rely on.
inline constexpr float HOLE_RADIUS = 0.7f;    // wide enough for the cell rule (21 cells)
inline constexpr float DIG_AREA_SIZE = 3.4f;  // the paintable square round the hole
inline constexpr int DIG_AREA_TEXELS = 384;
inline constexpr float PIT_DEPTH = 1.0f;
// Shared by the set pieces, the sequences and the wiring: the play view, where the victim comes
// from, the earth's colour.
inline constexpr eng::Vec3 CAM_POS{0.0f, 5.4f, 4.6f};
inline constexpr eng::Vec3 CAM_LOOK{0.0f, 0.0f, 0.75f};
inline constexpr eng::Vec3 VICTIM_START{3.7f, 0.0f, -3.3f};
inline constexpr eng::Color PIT_WALL{0.40f, 0.27f, 0.17f, 1.0f};

// Builds the dig-hole stage: the garden's set pieces (DigHoleGarden), the player and the victims,
// the item bar and the intro and prank sequences (DigHoleSequences), wired to the manager.
eng::GameObject& BuildDigHoleTemplate();

}  // namespace mischief::dighole
