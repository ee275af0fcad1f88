/*
 * Keeps a window's fog as a texture mask in which alpha 0 means wiped. Build makes the mask and
 * must run first; until then queries report no fog and cuts do nothing. ExecuteClip clears the
 * texels under a cutter's outline and counts them, so the fogged share needs no scan of the
 * texture.
 */
#include "game/minigames/windowclean/CloudyWindow.h"

#include <algorithm>
#include <cmath>

namespace mischief::windowclean {

void CloudyWindow::Build() {
  // At least one texel each way, so a tiny pane still gets a valid mask and FoggedShare never
  // divides by zero.
  const int w = std::max(1, static_cast<int>(std::lround(size.x * TEXELS_PER_METRE)));
  const int h = std::max(1, static_cast<int>(std::lround(size.y * TEXELS_PER_METRE)));
  mask = eng::Texture::Create(w, h, fogColor);
  cleared_ = 0;
  if (material) material->SetTexture("_MainTex", mask);
}

bool CloudyWindow::FoggedAt(eng::Vec2 p) const {
  if (!mask) return false;
  const int x = static_cast<int>(std::floor(p.x * TEXELS_PER_METRE));
  const int y = static_cast<int>(std::floor(p.y * TEXELS_PER_METRE));
  if (x < 0 || y < 0 || x >= mask->width() || y >= mask->height()) return false;
  // Window y runs upward but texture rows run down: with 100 rows, y = 0 reads row 99.
  return mask->GetPixel(x, mask->height() - 1 - y).a > 0.0f;
}

float CloudyWindow::FoggedShare() const {
  if (!mask) return 0.0f;
  const int all = mask->width() * mask->height();
  return 1.0f - static_cast<float>(cleared_) / static_cast<float>(all);
}

bool CloudyWindow::ExecuteClip(const IClip& cutter) {
  if (!mask) return false;
  const ClipBounds b = cutter.GetBounds();
  if (b.Empty()) return false;
  const std::vector<IntPoint> outline = cutter.GetVertices();
  if (outline.size() < 3) return false;
  constexpr float UNIT = 1.0f / TEXELS_PER_METRE;
  constexpr float BLOCK = BLOCK_TEXELS * UNIT;
  // The bounds are cut to the pane in whole blocks, so a cutter hanging over the edge never
  // indexes outside the mask.
  const int bx0 = std::max(0, static_cast<int>(std::floor(b.xMin / BLOCK)));
  const int by0 = std::max(0, static_cast<int>(std::floor(b.yMin / BLOCK)));
  const int bx1 = std::min((mask->width() - 1) / BLOCK_TEXELS, static_cast<int>(b.xMax / BLOCK));
  const int by1 = std::min((mask->height() - 1) / BLOCK_TEXELS, static_cast<int>(b.yMax / BLOCK));
  bool changed = false;
  for (int by = by0; by <= by1; ++by)
    for (int bx = bx0; bx <= bx1; ++bx) {
      const eng::Vec2 centre((static_cast<float>(bx) + 0.5f) * BLOCK,
                             (static_cast<float>(by) + 0.5f) * BLOCK);
      // Skips a whole block before the costlier outline test on each of its texels.
      if (!cutter.CheckBlockOverlapping(centre, BLOCK)) continue;
      const int x1 = std::min(mask->width(), (bx + 1) * BLOCK_TEXELS);
      const int y1 = std::min(mask->height(), (by + 1) * BLOCK_TEXELS);
      for (int y = by * BLOCK_TEXELS; y < y1; ++y)
        for (int x = bx * BLOCK_TEXELS; x < x1; ++x) {
          const eng::Vec2 p((static_cast<float>(x) + 0.5f) * UNIT,
                            (static_cast<float>(y) + 0.5f) * UNIT);
          const int row = mask->height() - 1 - y;  // the texture's row 0 is its top
          // Texels already clear are passed over, so cleared_ counts each one once however often
          // the cutter returns.
          if (mask->GetPixel(x, row).a <= 0.0f || !InsideOutline(outline, p)) continue;
          mask->SetPixel(x, row, eng::Color(fogColor.r, fogColor.g, fogColor.b, 0.0f));
          ++cleared_;
          changed = true;
        }
    }
  // Sent once per cut that cleared something, not once per texel.
  if (changed) OnDestruct.OnNext(true);
  return changed;
}

}  // namespace mischief::windowclean
