/*
 * Measures how much of a texture's cell grid passes a texel test, on textures erased by hand or by
 * a brush. Measure counts the whole grid, Update recounts the cells a rectangle touches, and a
 * cell is covered once its passing share reaches the threshold.
 */
#include <gtest/gtest.h>

#include "engine/paint/CellCoverage.h"
#include "engine/paint/PaintBrush.h"

namespace eng {
namespace {

void EraseRect(Texture& t, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) t.SetPixel(x, y, Color(1, 1, 1, 0));
}

TEST(CellCoverage, CountsCellsPastTheirThreshold) {
  Texture tex(40, 40, Color(1));
  CellCoverage cover(4, 4, 0.5f);
  const TexelTest erased = TexelTests::AlphaBelow(0.5f);
  cover.Measure(tex, erased);
  EXPECT_EQ(cover.coveredCells(), 0);
  EXPECT_EQ(cover.cellCount(), 16);
  // Cell (0, 0) wholly, cell (1, 0) 40 % (below the threshold), cell (2, 0) exactly half.
  EraseRect(tex, 0, 0, 10, 10);
  // Cells are 10 by 10 texels, so 4 columns clear 40 of 100; the 5 columns of the next call clear
  // 50, which just meets the threshold.
  EraseRect(tex, 10, 0, 14, 10);
  EraseRect(tex, 20, 0, 25, 10);
  cover.Measure(tex, erased);
  EXPECT_TRUE(cover.IsCovered(0, 0));
  EXPECT_FALSE(cover.IsCovered(1, 0));
  EXPECT_NEAR(cover.CellFraction(1, 0), 0.4f, 1e-6f);
  EXPECT_TRUE(cover.IsCovered(2, 0));
  EXPECT_EQ(cover.coveredCells(), 2);
  // Counts covered cells, not partial shares: averaging the shares would give 1.9 / 16.
  EXPECT_FLOAT_EQ(cover.Fraction(), 2.0f / 16.0f);
  EXPECT_FALSE(cover.IsCovered(-1, 0));
  EXPECT_FALSE(cover.IsCovered(4, 0));
}

TEST(CellCoverage, UpdateRecountsOnlyTheTouchedCells) {
  Texture tex(30, 30, Color(1));  // a grid of 4 does not divide 30: cells of 7 and 8 texels
  CellCoverage cover(4, 4, 0.99f);
  const TexelTest erased = TexelTests::AlphaBelow(0.5f);
  cover.Measure(tex, erased);
  PaintBrush b;
  b.mode = BrushMode::Erase;
  // A square of radius 20 reaches the corners; a circle would not, as they lie about 21 texels
  // from the centre.
  b.shape = BrushShape::Square;
  b.hardness = 1.0f;
  b.radius = 20.0f;
  const Texture::DirtyRect r = Stamp(tex, Vec2(0.5f), b);  // wipes the whole texture
  // Pretend only the top-left corner was touched: only its cell is counted again.
  cover.Update(tex, erased, {0, 0, 3, 3});
  // The 3 by 3 rectangle holds 9 of the cell's 49 or more texels, so passing 0.99 shows that the
  // whole cell was recounted.
  EXPECT_EQ(cover.coveredCells(), 1);
  cover.Update(tex, erased, r);
  EXPECT_EQ(cover.coveredCells(), 16);
  cover.Update(tex, erased, {});
  EXPECT_EQ(cover.coveredCells(), 16);
}

TEST(CellCoverage, MaskLeavesCellsOutAndColourTestMatches) {
  Texture tex(20, 20, Color(0, 0, 1, 1));
  CellCoverage cover(2, 2, 0.5f);
  cover.SetMask({true, false, false, false});
  cover.Measure(tex, TexelTests::NearColor(Color(0, 0, 1, 1), 0.05f));
  // Masked-out cells leave the total too, so one covered cell gives a fraction of 1.
  EXPECT_EQ(cover.cellCount(), 1);
  EXPECT_EQ(cover.coveredCells(), 1);
  EXPECT_FLOAT_EQ(cover.Fraction(), 1.0f);
  cover.SetMask({true});  // wrong size: ignored
  EXPECT_EQ(cover.cellCount(), 1);
  cover.Measure(tex, TexelTests::AlphaAbove(0.99f));
  EXPECT_EQ(cover.coveredCells(), 1);
}

}  // namespace
}  // namespace eng
