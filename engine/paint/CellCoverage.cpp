/*
 * Measures how much of a texture passes a per-texel test, on a coarse grid of cells. Each cell
 * stores the fraction of its texels that pass, and counts as covered once that reaches the
 * threshold. A mask chooses which cells enter the totals. Measure fills the whole grid; Update
 * recounts only cells under a changed rectangle and relies on the others being up to date.
 */
#include "engine/paint/CellCoverage.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace TexelTests {
// The limit is rounded to a byte once, outside the test: 0.5 becomes 128, so alpha 127 passes and
// 128 does not. At 0 nothing passes.
TexelTest AlphaBelow(float alpha) {
  const int limit = static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
  return [limit](const uint8_t* p) { return p[3] < limit; };
}
TexelTest AlphaAbove(float alpha) {
  const int limit = static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
  return [limit](const uint8_t* p) { return p[3] > limit; };
}
// Each color channel must be within the tolerance on its own, and alpha is ignored. A tolerance of
// 0.1 is 25.5 steps, so a difference of 25 passes and 26 fails.
TexelTest NearColor(const Color& color, float tolerance) {
  const float t = tolerance * 255.0f;
  const float r = color.r * 255.0f, g = color.g * 255.0f, b = color.b * 255.0f;
  return [=](const uint8_t* p) {
    return std::abs(p[0] - r) <= t && std::abs(p[1] - g) <= t && std::abs(p[2] - b) <= t;
  };
}
}  // namespace TexelTests

// Counts below 1 become 1, so the grid is never empty. Every cell starts in the mask with fraction
// 0.
CellCoverage::CellCoverage(int cellsX, int cellsY, float cellThreshold)
    : cellsX_(std::max(1, cellsX)),
      cellsY_(std::max(1, cellsY)),
      threshold_(cellThreshold),
      fractions_(static_cast<size_t>(cellsX_) * cellsY_, 0.0f),
      mask_(fractions_.size(), true) {}

int CellCoverage::cellCount() const {
  return static_cast<int>(std::count(mask_.begin(), mask_.end(), true));
}

int CellCoverage::coveredCells() const {
  int n = 0;
  for (size_t i = 0; i < fractions_.size(); ++i) n += mask_[i] && fractions_[i] >= threshold_;
  return n;
}

// Relative to the masked cells, not the grid: with 12 cells in the mask and 9 of them covered it
// is 0.75. An empty mask gives 0.
float CellCoverage::Fraction() const {
  const int total = cellCount();
  return total > 0 ? static_cast<float>(coveredCells()) / static_cast<float>(total) : 0.0f;
}

bool CellCoverage::IsCovered(int cx, int cy) const {
  if (cx < 0 || cy < 0 || cx >= cellsX_ || cy >= cellsY_) return false;
  const size_t i = static_cast<size_t>(cy) * cellsX_ + cx;
  return mask_[i] && fractions_[i] >= threshold_;
}

// Ignores the mask, unlike IsCovered.
float CellCoverage::CellFraction(int cx, int cy) const {
  if (cx < 0 || cy < 0 || cx >= cellsX_ || cy >= cellsY_) return 0.0f;
  return fractions_[static_cast<size_t>(cy) * cellsX_ + cx];
}

// Expects one entry per cell, row by row; a mask of another size is ignored and the old one stays.
// Fractions are kept for masked-out cells too, so a new mask needs no new measurement.
void CellCoverage::SetMask(std::vector<bool> mask) {
  if (mask.size() == fractions_.size()) mask_ = std::move(mask);
}

void CellCoverage::CountCell(const Texture& texture, const TexelTest& covered, int cx, int cy) {
  const int w = texture.width(), h = texture.height();
  // Cell edges by integer division, so the cells tile the texture exactly even when the grid
  // does not divide it.
  const int x0 = cx * w / cellsX_, x1 = (cx + 1) * w / cellsX_;
  const int y0 = cy * h / cellsY_, y1 = (cy + 1) * h / cellsY_;
  const uint8_t* pixels = texture.pixels().data();
  int hit = 0, total = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      hit += covered(&pixels[(static_cast<size_t>(y) * w + x) * 4]) ? 1 : 0;
      ++total;
    }
  // A grid finer than the texture has cells without texels: 2 texels over 4 cells leave cells 0
  // and 2 empty. They get 0 instead of a division by zero.
  fractions_[static_cast<size_t>(cy) * cellsX_ + cx] =
      total > 0 ? static_cast<float>(hit) / static_cast<float>(total) : 0.0f;
}

void CellCoverage::Measure(const Texture& texture, const TexelTest& covered) {
  for (int cy = 0; cy < cellsY_; ++cy)
    for (int cx = 0; cx < cellsX_; ++cx) CountCell(texture, covered, cx, cy);
}

void CellCoverage::Update(const Texture& texture, const TexelTest& covered,
                          const Texture::DirtyRect& touched) {
  if (touched.Empty()) return;
  const int w = texture.width(), h = texture.height();
  // The cell of texel x is the largest c with c * w / cellsX <= x.
  auto cellOf = [](int texel, int size, int cells) {
    // The division is only a first guess, which the loops correct against the real edges. For
    // texel 3 of 10 with 3 cells it gives 0, but cell 1 starts at 3, so the result is 1.
    int c = std::clamp(texel * cells / std::max(size, 1), 0, cells - 1);
    while (c + 1 < cells && (c + 1) * size / cells <= texel) ++c;
    while (c > 0 && c * size / cells > texel) --c;
    return c;
  };
  // The far edges of the rectangle are exclusive, hence the - 1 for the last texel.
  const int cx0 = cellOf(std::clamp(touched.x0, 0, w - 1), w, cellsX_);
  const int cx1 = cellOf(std::clamp(touched.x1 - 1, 0, w - 1), w, cellsX_);
  const int cy0 = cellOf(std::clamp(touched.y0, 0, h - 1), h, cellsY_);
  const int cy1 = cellOf(std::clamp(touched.y1 - 1, 0, h - 1), h, cellsY_);
  // Touched cells are recounted in full, since only their fraction is stored and not which texels
  // passed.
  for (int cy = cy0; cy <= cy1; ++cy)
    for (int cx = cx0; cx <= cx1; ++cx) CountCell(texture, covered, cx, cy);
}

}  // namespace eng
