/*
 * Checks painting and erasing on small textures by reading single texels back and by looking at
 * the rectangle a stamp returns. Stamp maps a uv position to texels, changes those within the
 * brush's reach and reports the area it touched, which also goes into the texture's dirty
 * rectangle; StampLine does this along a segment.
 */
#include <gtest/gtest.h>

#include "engine/paint/PaintBrush.h"

namespace eng {
namespace {

// Texels are four bytes each, row by row, with alpha last; the cast widens the product before it
// can overflow an int.
int Alpha(const Texture& t, int x, int y) {
  return t.pixels()[(size_t(y) * t.width() + x) * 4 + 3];
}
int Red(const Texture& t, int x, int y) {
  return t.pixels()[(size_t(y) * t.width() + x) * 4];
}

TEST(PaintBrush, StampTouchesAndMarksOnlyItsFootprint) {
  Texture tex(64, 32, Color(1, 1, 1, 1));
  tex.ClearDirty();
  PaintBrush b;
  b.radius = 4.0f;
  b.hardness = 1.0f;
  // Red over white leaves red at 255, so the checks read green, byte 1, which falls to 0.
  b.color = Color(1, 0, 0, 1);
  // uv (0.25, 0.5) is texel (16, 16).
  const Texture::DirtyRect r = Stamp(tex, Vec2(0.25f, 0.5f), b);
  EXPECT_GE(r.x0, 12);
  EXPECT_LE(r.x1, 21);
  EXPECT_GE(r.y0, 12);
  EXPECT_LE(r.y1, 21);
  EXPECT_EQ(tex.dirty().x0, r.x0);
  EXPECT_EQ(tex.dirty().y1, r.y1);
  // Painted at the centre, untouched outside the radius (green kept at 255 there).
  EXPECT_EQ(tex.pixels()[(16 * 64 + 16) * 4 + 1], 0);
  EXPECT_EQ(tex.pixels()[(16 * 64 + 22) * 4 + 1], 255);
  EXPECT_EQ(tex.pixels()[(16 * 64 + 10) * 4 + 1], 255);
}

TEST(PaintBrush, EraseTakesAlphaAndKeepsColour) {
  Texture tex(16, 16, Color(0.5f, 0.5f, 0.5f, 1));
  PaintBrush b;
  b.mode = BrushMode::Erase;
  b.radius = 3.0f;
  b.hardness = 1.0f;
  Stamp(tex, Vec2(0.5f), b);
  EXPECT_EQ(Alpha(tex, 8, 8), 0);
  // The grey of 0.5 is stored as 128, and erasing leaves it there.
  EXPECT_EQ(Red(tex, 8, 8), 128);
  EXPECT_EQ(Alpha(tex, 0, 0), 255);
}

TEST(PaintBrush, LockedAlphaPaintsColourButNeverRefillsAnErasedTexel) {
  Texture tex(16, 16, Color(1, 1, 1, 1));
  PaintBrush erase;
  erase.mode = BrushMode::Erase;
  erase.radius = 2.0f;
  erase.hardness = 1.0f;
  Stamp(tex, Vec2(0.5f), erase);
  PaintBrush rim;
  rim.radius = 6.0f;
  rim.hardness = 1.0f;
  rim.color = Color(0, 0, 1, 1);
  rim.lockAlpha = true;
  Stamp(tex, Vec2(0.5f), rim);
  EXPECT_EQ(Alpha(tex, 8, 8), 0);
  // Texel 12 is about 4.5 from the centre: outside the erased radius of 2, inside the rim's 6.
  EXPECT_EQ(Red(tex, 12, 8), 0);
  EXPECT_EQ(Alpha(tex, 12, 8), 255);
  // Without the lock the same paint fills the hole again.
  rim.lockAlpha = false;
  Stamp(tex, Vec2(0.5f), rim);
  EXPECT_EQ(Alpha(tex, 8, 8), 255);
}

TEST(PaintBrush, SoftBrushFadesAndSquareReachesCorners) {
  PaintBrush soft;
  soft.hardness = 0.0f;
  // Falloff takes the distance as a share of the radius, from 0 at the centre to 1 at the rim.
  EXPECT_FLOAT_EQ(soft.Falloff(0.0f), 1.0f);
  EXPECT_GT(soft.Falloff(0.3f), soft.Falloff(0.7f));
  EXPECT_FLOAT_EQ(soft.Falloff(1.0f), 0.0f);
  PaintBrush hard;
  hard.hardness = 0.5f;
  EXPECT_FLOAT_EQ(hard.Falloff(0.49f), 1.0f);

  Texture round(32, 32, Color(1)), square(32, 32, Color(1));
  PaintBrush b;
  // On the diagonal, 6.5 texels on each axis make about 9.2, more than this radius.
  b.radius = 8.0f;
  b.hardness = 1.0f;
  b.mode = BrushMode::Erase;
  Stamp(round, Vec2(0.5f), b);
  b.shape = BrushShape::Square;
  Stamp(square, Vec2(0.5f), b);
  // (22, 22) is 6.5 texels from the centre on each axis: inside the square, outside the circle.
  EXPECT_EQ(Alpha(round, 22, 22), 255);
  EXPECT_EQ(Alpha(square, 22, 22), 0);
}

TEST(PaintBrush, StampsOffTheTextureOrEmptyTouchNothing) {
  Texture tex(16, 16, Color(1));
  tex.ClearDirty();
  PaintBrush b;
  b.radius = 2.0f;
  // A uv of 3.0 is texel 48 on a 16-texel texture, far beyond a radius of 2.
  EXPECT_TRUE(Stamp(tex, Vec2(3.0f, 3.0f), b).Empty());
  EXPECT_TRUE(Stamp(tex, Vec2(-1.0f, 0.5f), b).Empty());
  b.radius = 0.0f;
  EXPECT_TRUE(Stamp(tex, Vec2(0.5f), b).Empty());
  // Restored so that the zero strength alone makes the next stamp empty.
  b.radius = 2.0f;
  b.strength = 0.0f;
  EXPECT_TRUE(Stamp(tex, Vec2(0.5f), b).Empty());
  EXPECT_TRUE(tex.dirty().Empty());
  // Half on the texture: clipped to it.
  b.strength = 1.0f;
  const Texture::DirtyRect r = Stamp(tex, Vec2(0.0f, 0.5f), b);
  EXPECT_EQ(r.x0, 0);
  EXPECT_LE(r.x1, 3);
}

TEST(PaintBrush, LineLeavesAStrokeWithoutGaps) {
  Texture tex(64, 8, Color(1));
  PaintBrush b;
  b.radius = 2.0f;
  b.hardness = 1.0f;
  b.mode = BrushMode::Erase;
  const Texture::DirtyRect r = StampLine(tex, Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f), b);
  // The ends map to x = 6.4 and 57.6; every texel between them is read, so stamps spaced too
  // widely for the radius would show up as an opaque one.
  for (int x = 7; x <= 57; ++x) EXPECT_EQ(Alpha(tex, x, 4), 0) << x;
  EXPECT_LE(r.x0, 5);
  EXPECT_GE(r.x1, 58);
}

}  // namespace
}  // namespace eng
