/*
 * Paints into the RGBA8 bytes of a CPU texture. StampLine walks a segment and calls Stamp at each
 * step; Stamp weighs the texels under the footprint by Falloff times strength and has Blend write
 * them. Rectangles are half-open texel ranges, and an empty one means nothing was touched. Union
 * merges the rectangles of a stroke into the one the caller gets back.
 */
#include "engine/paint/PaintBrush.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Rounds to nearest, so a byte passed through FromByte and back is unchanged; 0.5 gives 127.5,
// stored as 128.
uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
float FromByte(uint8_t b) {
  return static_cast<float>(b) / 255.0f;
}

void Blend(uint8_t* px, float w, const PaintBrush& brush) {
  if (brush.mode == BrushMode::Erase) {
    // Scales what is left, so repeated stamps add up: alpha 200 at weight 0.25 becomes 150, then
    // 113.
    px[3] = ToByte(FromByte(px[3]) * (1.0f - w));
    return;
  }
  const float a = w * std::clamp(brush.color.a, 0.0f, 1.0f);
  px[0] = ToByte(FromByte(px[0]) + (brush.color.r - FromByte(px[0])) * a);
  px[1] = ToByte(FromByte(px[1]) + (brush.color.g - FromByte(px[1])) * a);
  px[2] = ToByte(FromByte(px[2]) + (brush.color.b - FromByte(px[2])) * a);
  if (!brush.lockAlpha) px[3] = ToByte(FromByte(px[3]) + (1.0f - FromByte(px[3])) * a);
}
}  // namespace

float PaintBrush::Falloff(float f) const {
  // Tested before the core, so the edge itself weighs nothing even at hardness 1.
  if (f >= 1.0f) return 0.0f;
  const float core = std::clamp(hardness, 0.0f, 1.0f);
  if (f <= core) return 1.0f;
  // With hardness 0.8 and f 0.9, t is 0.5 and the weight is 0.5.
  const float t = (f - core) / std::max(1.0f - core, 1e-6f);
  return 1.0f - t * t * (3.0f - 2.0f * t);
}

Texture::DirtyRect Union(const Texture::DirtyRect& a, const Texture::DirtyRect& b) {
  // An empty operand is dropped first, since its coordinates would stretch the result.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Texture::DirtyRect Stamp(Texture& texture, Vec2 uv, const PaintBrush& brush) {
  const float r = brush.radius;
  const float strength = std::clamp(brush.strength, 0.0f, 1.0f);
  // Written as !(r > 0) so a NaN radius is refused too; a non-finite uv could not be cast to int
  // below.
  if (!(r > 0.0f) || strength <= 0.0f || !std::isfinite(uv.x) || !std::isfinite(uv.y)) return {};
  const int w = texture.width(), h = texture.height();
  const float cx = uv.x * static_cast<float>(w), cy = uv.y * static_cast<float>(h);
  Texture::DirtyRect rect{std::max(0, static_cast<int>(std::floor(cx - r))),
                          std::max(0, static_cast<int>(std::floor(cy - r))),
                          std::min(w, static_cast<int>(std::ceil(cx + r)) + 1),
                          std::min(h, static_cast<int>(std::ceil(cy + r)) + 1)};
  if (rect.Empty()) return {};
  // Writing through pixels() keeps the dirty mark to the footprint (MutablePixels would mark
  // the whole texture, and the whole texture would be uploaded again).
  uint8_t* pixels = const_cast<uint8_t*>(texture.pixels().data());
  const float inv = 1.0f / r;
  const bool circle = brush.shape == BrushShape::Circle;
  // Starts inside out, so the first painted texel sets all four sides and an unpainted footprint
  // stays empty.
  int x0 = rect.x1, y0 = rect.y1, x1 = rect.x0, y1 = rect.y0;  // what was touched
  for (int y = rect.y0; y < rect.y1; ++y) {
    // Distances are taken at texel centres, so a radius under half a texel can miss them all.
    const float dy = (static_cast<float>(y) + 0.5f - cy) * inv;
    for (int x = rect.x0; x < rect.x1; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) * inv;
      float f;
      if (circle) {
        const float d2 = dx * dx + dy * dy;
        if (d2 >= 1.0f) continue;
        f = std::sqrt(d2);
      } else {
        f = std::max(std::abs(dx), std::abs(dy));
      }
      const float weight = brush.Falloff(f) * strength;
      if (weight <= 0.0f) continue;
      Blend(&pixels[(static_cast<size_t>(y) * w + x) * 4], weight, brush);
      x0 = std::min(x0, x);
      x1 = std::max(x1, x + 1);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y + 1);
    }
  }
  const Texture::DirtyRect touched{x0, y0, x1, y1};
  if (touched.Empty()) return {};
  texture.MarkDirty(touched.x0, touched.y0, touched.x1, touched.y1);
  return touched;
}

Texture::DirtyRect StampLine(Texture& texture, Vec2 from, Vec2 to, const PaintBrush& brush,
                             float spacing) {
  const Vec2 size(static_cast<float>(texture.width()), static_cast<float>(texture.height()));
  // Scaled to texels first, so spacing holds on textures that are not square.
  const float length = glm::length((to - from) * size);
  if (!(spacing > 0.0f)) spacing = std::max(1.0f, brush.radius * 0.35f);
  // Rounding down widens the gaps: length 10 at spacing 2.8 gives 3 steps, 3.33 texels apart. Past
  // the cap the gaps grow further.
  const int steps = std::clamp(static_cast<int>(length / spacing), 0, 4096);
  Texture::DirtyRect all;
  // From the far end back, so a stroke of zero length is one stamp at `to`.
  for (int i = steps; i >= 0; --i) {
    const float t = steps == 0 ? 1.0f : static_cast<float>(i) / static_cast<float>(steps);
    all = Union(all, Stamp(texture, from + (to - from) * t, brush));
  }
  return all;
}

}  // namespace eng
