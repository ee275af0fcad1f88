/*
 * Holds the named colours as compile-time constants, groups some into arrays for random looks, and
 * derives lighter or darker tones from them through Shade. Channels run from 0 to 1 and every
 * constant is opaque. The arrays copy the colour values, so each constant must be declared above
 * the array that lists it. Being inline, the constants can sit in a header included by many
 * sources without duplicate definitions.
 */
#pragma once
#include <array>

#include "engine/scene/Math.h"

namespace mischief {

// The one palette of the game: bright, flat colours that stay readable on a small screen.
// Scenery and characters take their colours from here so every mini-game looks of a piece.
namespace Palette {
using eng::Color;

// Skin, light to dark.
inline constexpr Color SKIN_PALE{1.00f, 0.87f, 0.77f, 1.0f};
inline constexpr Color SKIN_LIGHT{0.98f, 0.78f, 0.64f, 1.0f};
inline constexpr Color SKIN_TAN{0.88f, 0.63f, 0.46f, 1.0f};
inline constexpr Color SKIN_BROWN{0.67f, 0.45f, 0.31f, 1.0f};
inline constexpr Color SKIN_DARK{0.47f, 0.30f, 0.21f, 1.0f};
// Kept out of SKIN_TONES, so a pick from that set can't return it as a skin.
inline constexpr Color BLUSH{1.00f, 0.55f, 0.55f, 1.0f};

// Hair.
inline constexpr Color HAIR_BLACK{0.16f, 0.13f, 0.13f, 1.0f};
inline constexpr Color HAIR_BROWN{0.42f, 0.25f, 0.14f, 1.0f};
inline constexpr Color HAIR_AUBURN{0.70f, 0.31f, 0.15f, 1.0f};
inline constexpr Color HAIR_BLONDE{0.97f, 0.80f, 0.40f, 1.0f};
inline constexpr Color HAIR_GREY{0.76f, 0.76f, 0.79f, 1.0f};
inline constexpr Color HAIR_PINK{1.00f, 0.52f, 0.72f, 1.0f};

// Clothes.
inline constexpr Color CLOTH_RED{0.93f, 0.26f, 0.26f, 1.0f};
inline constexpr Color CLOTH_ORANGE{1.00f, 0.58f, 0.20f, 1.0f};
inline constexpr Color CLOTH_YELLOW{1.00f, 0.84f, 0.25f, 1.0f};
inline constexpr Color CLOTH_GREEN{0.35f, 0.78f, 0.38f, 1.0f};
inline constexpr Color CLOTH_TEAL{0.20f, 0.74f, 0.72f, 1.0f};
inline constexpr Color CLOTH_BLUE{0.27f, 0.52f, 0.95f, 1.0f};
inline constexpr Color CLOTH_PURPLE{0.62f, 0.40f, 0.90f, 1.0f};
inline constexpr Color CLOTH_PINK{1.00f, 0.55f, 0.75f, 1.0f};
// Slightly off white; beyond clothes it also paints door frames, skirting boards and the spider
// model's eyes.
inline constexpr Color CLOTH_WHITE{0.96f, 0.96f, 0.94f, 1.0f};
inline constexpr Color CLOTH_DENIM{0.24f, 0.36f, 0.62f, 1.0f};
inline constexpr Color CLOTH_KHAKI{0.80f, 0.68f, 0.48f, 1.0f};
inline constexpr Color CLOTH_CHARCOAL{0.27f, 0.28f, 0.32f, 1.0f};
inline constexpr Color SHOE_WHITE{0.97f, 0.97f, 0.97f, 1.0f};
inline constexpr Color SHOE_BLACK{0.18f, 0.18f, 0.20f, 1.0f};
inline constexpr Color SHOE_RED{0.85f, 0.20f, 0.22f, 1.0f};
inline constexpr Color SHOE_BROWN{0.45f, 0.28f, 0.17f, 1.0f};

// Face.
inline constexpr Color EYE_WHITE{0.98f, 0.98f, 0.98f, 1.0f};
inline constexpr Color PUPIL{0.10f, 0.09f, 0.12f, 1.0f};
inline constexpr Color MOUTH{0.50f, 0.12f, 0.16f, 1.0f};
inline constexpr Color LIPS{0.82f, 0.36f, 0.36f, 1.0f};

// Materials of the world.
inline constexpr Color WOOD_LIGHT{0.89f, 0.70f, 0.46f, 1.0f};
// Default wood of tables, chairs and doors, whose builders derive the tones of legs and panels
// with Shade, so a change here shifts those as well.
inline constexpr Color WOOD{0.74f, 0.50f, 0.30f, 1.0f};
inline constexpr Color WOOD_DARK{0.50f, 0.32f, 0.20f, 1.0f};
inline constexpr Color GRASS{0.49f, 0.80f, 0.36f, 1.0f};
inline constexpr Color GRASS_DARK{0.33f, 0.64f, 0.28f, 1.0f};
// The tree and bush builders use this tone, a lighter Shade of it and LEAF_DARK on neighbouring
// spheres, which keeps the clumps distinct.
inline constexpr Color LEAF{0.36f, 0.74f, 0.33f, 1.0f};
inline constexpr Color LEAF_DARK{0.24f, 0.58f, 0.27f, 1.0f};
inline constexpr Color TRUNK{0.55f, 0.36f, 0.22f, 1.0f};
inline constexpr Color DIRT{0.62f, 0.45f, 0.30f, 1.0f};
inline constexpr Color SAND{0.95f, 0.86f, 0.62f, 1.0f};
inline constexpr Color SKY{0.55f, 0.80f, 1.00f, 1.0f};
inline constexpr Color SKY_DEEP{0.35f, 0.60f, 0.95f, 1.0f};
inline constexpr Color WALL_CREAM{0.99f, 0.93f, 0.80f, 1.0f};
inline constexpr Color WALL_MINT{0.74f, 0.92f, 0.84f, 1.0f};
inline constexpr Color WALL_PEACH{1.00f, 0.82f, 0.72f, 1.0f};
inline constexpr Color WALL_BLUE{0.72f, 0.84f, 0.98f, 1.0f};
inline constexpr Color FLOOR_WOOD{0.82f, 0.60f, 0.40f, 1.0f};
inline constexpr Color FLOOR_TILE{0.88f, 0.88f, 0.86f, 1.0f};
inline constexpr Color METAL{0.72f, 0.74f, 0.78f, 1.0f};
inline constexpr Color CERAMIC{0.97f, 0.97f, 0.95f, 1.0f};
inline constexpr Color SCREEN{0.20f, 0.24f, 0.32f, 1.0f};
// Goes through a glowing material on the phone's screen, as LIGHT_GLOW does in the lamp's bulb.
inline constexpr Color SCREEN_GLOW{0.45f, 0.75f, 1.00f, 1.0f};
inline constexpr Color LAMP_SHADE{1.00f, 0.90f, 0.62f, 1.0f};
inline constexpr Color LIGHT_GLOW{1.00f, 0.95f, 0.75f, 1.0f};
inline constexpr Color COFFEE{0.36f, 0.22f, 0.14f, 1.0f};

// Interface accents and the coin.
inline constexpr Color UI_ACCENT{1.00f, 0.60f, 0.15f, 1.0f};
inline constexpr Color UI_POSITIVE{0.30f, 0.82f, 0.40f, 1.0f};
inline constexpr Color UI_NEGATIVE{0.95f, 0.30f, 0.30f, 1.0f};
inline constexpr Color UI_INFO{0.25f, 0.60f, 1.00f, 1.0f};
inline constexpr Color UI_TEXT_DARK{0.17f, 0.17f, 0.22f, 1.0f};
inline constexpr Color UI_TEXT_LIGHT{1.00f, 1.00f, 1.00f, 1.0f};
inline constexpr Color COIN_GOLD{1.00f, 0.80f, 0.18f, 1.0f};
inline constexpr Color COIN_SHADE{0.85f, 0.58f, 0.10f, 1.0f};

// The sets a random look picks from.
inline constexpr std::array<Color, 5> SKIN_TONES{SKIN_PALE, SKIN_LIGHT, SKIN_TAN, SKIN_BROWN,
                                                 SKIN_DARK};
inline constexpr std::array<Color, 6> HAIR_COLOURS{HAIR_BLACK,  HAIR_BROWN, HAIR_AUBURN,
                                                   HAIR_BLONDE, HAIR_GREY,  HAIR_PINK};
inline constexpr std::array<Color, 9> SHIRT_COLOURS{CLOTH_RED,    CLOTH_ORANGE, CLOTH_YELLOW,
                                                    CLOTH_GREEN,  CLOTH_TEAL,   CLOTH_BLUE,
                                                    CLOTH_PURPLE, CLOTH_PINK,   CLOTH_WHITE};
// CLOTH_BLUE is in SHIRT_COLOURS too, so independent picks can give shirt and trousers the same
// blue.
inline constexpr std::array<Color, 4> PANTS_COLOURS{CLOTH_DENIM, CLOTH_KHAKI, CLOTH_CHARCOAL,
                                                    CLOTH_BLUE};
inline constexpr std::array<Color, 4> SHOE_COLOURS{SHOE_WHITE, SHOE_BLACK, SHOE_RED, SHOE_BROWN};

// A colour darkened (k < 1) or lightened towards white (k > 1), alpha kept.
constexpr Color Shade(const Color& c, float k) {
  // At k = 1 the colour comes back unchanged. With k = 0.8, WOOD's red of 0.74 becomes 0.592.
  if (k <= 1.0f) return {c.r * k, c.g * k, c.b * k, c.a};
  const float t = k - 1.0f;
  // Each channel moves the fraction t of its way to 1: k = 1.1 takes LEAF's red from 0.36 to
  // 0.424. At k = 2 the result is white, and past that darker channels overshoot 1, so k belongs
  // between 0 and 2.
  return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}
}  // namespace Palette

}  // namespace mischief
