/*
 * Text is laid out first, then each glyph box is sampled from its atlas pixel by pixel and blended
 * over the target, using the atlas alpha as coverage.
 */
#include "engine/text/TextImage.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"

namespace eng {

void DrawTextInto(Texture& target, Font& font, std::string_view utf8, const TextStyle& style,
                  Vec4 rect) {
  const TextLayout layout = LayoutText(font, utf8, style, rect);
  for (const PlacedGlyph& g : layout.glyphs) {
    if (!g.texture) continue;
    const Texture& atlas = *g.texture;
    // Floor and ceil widen the box to whole pixels: a glyph from x 3.4 to 7.2 covers columns 3 to
    // 7. The loops clip this to the target.
    const int x0 = static_cast<int>(std::floor(g.topLeft.x));
    const int y0 = static_cast<int>(std::floor(g.topLeft.y));
    const int x1 = static_cast<int>(std::ceil(g.bottomRight.x));
    const int y1 = static_cast<int>(std::ceil(g.bottomRight.y));
    // The minimum of 1 keeps the divisions below from blowing up on an empty or very thin box.
    const float w = std::max(1.0f, g.bottomRight.x - g.topLeft.x);
    const float h = std::max(1.0f, g.bottomRight.y - g.topLeft.y);
    for (int y = std::max(0, y0); y < std::min(target.height(), y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(target.width(), x1); ++x) {
        // The glyph's coverage at this pixel's centre, nearest texel of the atlas.
        const float u = g.uv0.x + (g.uv1.x - g.uv0.x) * ((x + 0.5f - g.topLeft.x) / w);
        const float v = g.uv0.y + (g.uv1.y - g.uv0.y) * ((y + 0.5f - g.topLeft.y) / h);
        // Pixels on the widened edge can map slightly outside the glyph's uv range, so the index
        // is clamped to the atlas.
        const int ax = std::clamp(static_cast<int>(u * atlas.width()), 0, atlas.width() - 1);
        const int ay = std::clamp(static_cast<int>(v * atlas.height()), 0, atlas.height() - 1);
        const float a = atlas.GetPixel(ax, ay).a * style.color.a;
        if (a <= 0.0f) continue;
        const Color under = target.GetPixel(x, y);
        Color c = under + (style.color - under) * a;
        // Alpha builds up towards 1: 0.5 drawn over 0.5 gives 0.75.
        c.a = under.a + (1.0f - under.a) * a;
        target.SetPixel(x, y, c);
      }
    }
  }
}

}  // namespace eng
