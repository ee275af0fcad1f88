#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace eng {

// Whether one texel (RGBA8) counts as covered: painted, erased, cleaned...
using TexelTest = std::function<bool(const uint8_t* rgba)>;

namespace TexelTests {
TexelTest AlphaBelow(float alpha);  // erased away
TexelTest AlphaAbove(float alpha);  // painted in on a clear texture
// Within `tolerance` of `color` on each of r, g, b.
TexelTest NearColor(const Color& color, float tolerance = 0.1f);
}  // namespace TexelTests

// Coverage of a texture measured by cells: the texture is cut into a grid, and a cell counts
// as covered once the share of its covered texels reaches `cellThreshold`. Counting whole cells
// keeps a thin scribble across a surface from passing for a painted one. After painting, pass
// the touched rectangle to Update: only the cells under it are counted again.
class CellCoverage {
 public:
  CellCoverage(int cellsX, int cellsY, float cellThreshold = 0.5f);

  int cellsX() const { return cellsX_; }
  int cellsY() const { return cellsY_; }
  // Cells that take part (all, unless a mask was given).
  int cellCount() const;
  int coveredCells() const;
  // Covered cells over taking part cells (0 when none take part).
  float Fraction() const;
  bool IsCovered(int cx, int cy) const;
  float CellFraction(int cx, int cy) const;

  // Leaves cells out of the count (false = ignored), row by row; a surface whose paintable
  // part is not the whole texture. A mask of the wrong size is ignored.
  void SetMask(std::vector<bool> mask);

  // Counts every cell again.
  void Measure(const Texture& texture, const TexelTest& covered);
  // Counts again only the cells that overlap `touched` (texels).
  void Update(const Texture& texture, const TexelTest& covered, const Texture::DirtyRect& touched);

 private:
  void CountCell(const Texture& texture, const TexelTest& covered, int cx, int cy);
  int cellsX_, cellsY_;
  float threshold_;
  std::vector<float> fractions_;
  std::vector<bool> mask_;
};

}  // namespace eng
