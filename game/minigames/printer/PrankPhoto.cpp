/*
 * Paints two textures pixel by pixel: a portrait with ink drawn over it, and a soft-edged square
 * ring. The portrait is built back to front through Canvas, so the order of the calls is the
 * layering and moving one changes what covers what. Facial measurements scale with r, 0.3 of the
 * width, but ring thicknesses are in pixels and stay the same at any size.
 */
#include "game/minigames/printer/PrankPhoto.h"

#include <algorithm>
#include <cmath>

namespace mischief::printer {

namespace {
using eng::Color;

// Painting helpers on a texture, in pixels (row 0 at the top).
struct Canvas {
  eng::Texture& tex;
  void Put(int x, int y, const Color& c) {
    // Clipping here lets shapes run past the edges, as the shoulders do at the bottom.
    if (x < 0 || y < 0 || x >= tex.width() || y >= tex.height()) return;
    if (c.a >= 1.0f) {
      tex.SetPixel(x, y, c);
      return;
    }
    const Color under = tex.GetPixel(x, y);
    // The result is written opaque: the nose highlight, with alpha 0.8, becomes 80% white and 20%
    // of the magenta under it.
    tex.SetPixel(x, y, Color(glm::mix(glm::vec3(under), glm::vec3(c), c.a), 1.0f));
  }
  // The x1 and y1 edges are excluded, so adjoining rectangles can share a coordinate without
  // overlapping.
  void Rect(int x0, int y0, int x1, int y1, const Color& c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Put(x, y, c);
  }
  // A filled ellipse; with thickness > 0 only its ring.
  void Ellipse(float cx, float cy, float rx, float ry, const Color& c, float thickness = 0.0f) {
    for (int y = int(cy - ry - 1); y <= int(cy + ry + 1); ++y)
      for (int x = int(cx - rx - 1); x <= int(cx + rx + 1); ++x) {
        // Samples the pixel's centre, in units where the ellipse's edge lies at distance 1.
        const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > 1.0f) continue;
        // Thickness is measured along the smaller radius. At the default width the glasses have a
        // radius of 17.28, so a thickness of 3 keeps distances from about 0.83 to 1.
        if (thickness > 0.0f && d < 1.0f - thickness / std::min(rx, ry)) continue;
        Put(x, y, c);
      }
  }
};

const Color INK_CYAN{0.0f, 0.68f, 0.94f, 1.0f};
const Color INK_MAGENTA{0.93f, 0.1f, 0.55f, 1.0f};
const Color INK_YELLOW{1.0f, 0.86f, 0.05f, 1.0f};
const Color INK_BLACK{0.12f, 0.12f, 0.14f, 1.0f};
}  // namespace

std::shared_ptr<eng::Texture> PrankPhoto(const CharacterLook& victim, int w, int h) {
  auto tex = eng::Texture::Create(w, h, Color(0.98f, 0.98f, 0.96f, 1.0f));
  Canvas cv{*tex};
  // Integer division: a width of 192 gives a border of 13 pixels.
  const int border = w / 14;
  // The backdrop: a sunny studio sky with a floor.
  cv.Rect(border, border, w - border, h - border, Color(0.62f, 0.84f, 1.0f, 1.0f));
  cv.Rect(border, int(h * 0.78f), w - border, h - border, Color(0.98f, 0.78f, 0.55f, 1.0f));
  const float cx = w * 0.5f, cy = h * 0.5f, r = w * 0.3f;
  // Shoulders and shirt.
  cv.Ellipse(cx, h - border + r * 0.15f, r * 1.35f, r * 0.75f, victim.shirt);
  // Hair behind, face, ears.
  if (victim.hairStyle != HairStyle::Bald)
    cv.Ellipse(cx, cy - r * 0.1f, r * 1.08f, r * 1.1f, victim.hair);
  cv.Ellipse(cx - r * 0.98f, cy + r * 0.05f, r * 0.18f, r * 0.25f, victim.skin);
  cv.Ellipse(cx + r * 0.98f, cy + r * 0.05f, r * 0.18f, r * 0.25f, victim.skin);
  cv.Ellipse(cx, cy + r * 0.08f, r * 0.95f, r * 1.0f, victim.skin);
  // Painted after the face so that it lies over the forehead as a fringe; the larger hair ellipse
  // above stays behind the head.
  if (victim.hairStyle != HairStyle::Bald)
    cv.Ellipse(cx, cy - r * 0.72f, r * 0.9f, r * 0.38f, victim.hair);
  // Eyes, crossed.
  for (float s : {-1.0f, 1.0f}) {
    cv.Ellipse(cx + s * r * 0.38f, cy - r * 0.05f, r * 0.2f, r * 0.22f, Color(1.0f));
    // The pupils sit 0.08 r nearer the middle than the centres of the whites, which makes the eyes
    // cross.
    cv.Ellipse(cx + s * r * 0.3f, cy - r * 0.02f, r * 0.09f, r * 0.1f, INK_BLACK);
  }
  // The defacing: glasses, a clown nose, a curly moustache, a tongue, splats.
  for (float s : {-1.0f, 1.0f})
    cv.Ellipse(cx + s * r * 0.38f, cy - r * 0.05f, r * 0.3f, r * 0.3f, INK_CYAN, 3.0f);
  cv.Rect(int(cx - r * 0.1f), int(cy - r * 0.08f), int(cx + r * 0.1f), int(cy - r * 0.02f),
          INK_CYAN);
  cv.Ellipse(cx, cy + r * 0.48f, r * 0.36f, r * 0.2f, Color(0.55f, 0.1f, 0.15f, 1.0f));
  cv.Ellipse(cx + r * 0.08f, cy + r * 0.62f, r * 0.14f, r * 0.14f, Color(1.0f, 0.45f, 0.5f, 1.0f));
  for (float s : {-1.0f, 1.0f}) {
    cv.Ellipse(cx + s * r * 0.24f, cy + r * 0.36f, r * 0.26f, r * 0.1f, INK_BLACK);
    cv.Ellipse(cx + s * r * 0.5f, cy + r * 0.26f, r * 0.1f, r * 0.1f, INK_BLACK, 2.5f);
  }
  // Comes after the moustache, whose two halves overlap in the middle, so the nose covers their
  // join.
  cv.Ellipse(cx, cy + r * 0.2f, r * 0.17f, r * 0.17f, INK_MAGENTA);
  cv.Ellipse(cx - r * 0.05f, cy + r * 0.15f, r * 0.05f, r * 0.05f, Color(1.0f, 1.0f, 1.0f, 0.8f));
  const struct {
    float x, y, s;
    Color c;
  } splats[] = {{0.2f, 0.2f, 0.09f, INK_MAGENTA},
                {0.82f, 0.28f, 0.07f, INK_YELLOW},
                {0.78f, 0.74f, 0.08f, INK_CYAN},
                {0.18f, 0.7f, 0.06f, INK_YELLOW}};
  for (const auto& s : splats) {
    // The radius follows the width alone, which keeps the splats round in a picture that isn't
    // square.
    const float sx = s.x * w, sy = s.y * h, sr = s.s * w;
    cv.Ellipse(sx, sy, sr, sr, s.c);
    for (int k = 0; k < 5; ++k) {
      // Five droplets 1.3 radians apart go most of the way round the blob. The start angle depends
      // on the splat's x, so the splats don't all look alike.
      const float a = k * 1.3f + s.x * 7.0f;
      cv.Ellipse(sx + std::cos(a) * sr * 1.5f, sy + std::sin(a) * sr * 1.5f, sr * 0.3f, sr * 0.3f,
                 s.c);
    }
  }
  return tex;
}

std::shared_ptr<eng::Texture> FrameOutline(int size) {
  // Clear pixels are white too, so only the alpha varies across the texture.
  auto tex = eng::Texture::Create(size, size, Color(1.0f, 1.0f, 1.0f, 0.0f));
  const float half = size * 0.5f, corner = size * 0.18f, thick = size * 0.09f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distance outside a rounded square, inset by the corner radius.
      const float qx = std::max(std::abs(x + 0.5f - half) - (half - corner - 1.0f), 0.0f);
      const float qy = std::max(std::abs(y + 0.5f - half) - (half - corner - 1.0f), 0.0f);
      // Signed distance to the outline: 0 on its outer edge, which lies one pixel inside the
      // texture, and negative within.
      const float d = std::sqrt(qx * qx + qy * qy) - corner;
      // Alpha peaks in the middle of the band and reaches 0 at both edges. For size 64 the band is
      // 5.76 pixels wide; the gain of 1.6 below makes its core solid, as any value from 0.625 up
      // is capped at 1.
      const float a = std::clamp(1.0f - std::abs(d + thick * 0.5f) / (thick * 0.5f), 0.0f, 1.0f);
      if (a > 0.0f) tex->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, std::min(1.0f, a * 1.6f)));
    }
  return tex;
}

}  // namespace mischief::printer
