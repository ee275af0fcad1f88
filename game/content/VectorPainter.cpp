/*
 * Paints antialiased shapes into a square RGBA texture. A Shape pairs a function giving the
 * distance to its outline, negative inside, with a box that must enclose it. The Shapes2D
 * functions create or combine such shapes in coordinates from 0 to 1, y pointing down, and Fill
 * evaluates them at pixel centres and blends the colour over what is there. The order of Fill
 * calls is therefore the order of layers.
 */
#include "game/content/VectorPainter.h"

#include <algorithm>
#include <cmath>

namespace mischief {

namespace {
using eng::Vec2;
using eng::Vec4;

constexpr float PI = 3.14159265f;

Vec4 BoundsOf(const std::vector<Vec2>& points, float pad) {
  Vec4 b(1e9f, 1e9f, -1e9f, -1e9f);
  for (Vec2 p : points)
    b = Vec4(std::min(b.x, p.x), std::min(b.y, p.y), std::max(b.z, p.x), std::max(b.w, p.y));
  return Vec4(b.x - pad, b.y - pad, b.z + pad, b.w + pad);
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = glm::dot(ba, ba);
  // Clamping h keeps the nearest point on the segment, which rounds the ends of strokes. A
  // zero-length segment gets h = 0, and so the distance to a, instead of a division by zero.
  const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h);
}
}  // namespace

namespace Shapes2D {

Shape Circle(Vec2 c, float r) {
  return {[c, r](Vec2 p) { return glm::length(p - c) - r; },
          Vec4(c.x - r, c.y - r, c.x + r, c.y + r)};
}

Shape Ellipse(Vec2 c, Vec2 radii) {
  // Not an exact distance, but exact on the outline and close enough near it for the edge.
  const float k = std::min(radii.x, radii.y);
  return {[c, radii, k](Vec2 p) { return (glm::length((p - c) / radii) - 1.0f) * k; },
          Vec4(c.x - radii.x, c.y - radii.y, c.x + radii.x, c.y + radii.y)};
}

Shape Polygon(std::vector<Vec2> v) {
  const Vec4 bounds = BoundsOf(v, 0.0f);
  return {[v = std::move(v)](Vec2 p) {
            const size_t n = v.size();
            if (n < 3) return 1e9f;
            float d = glm::dot(p - v[0], p - v[0]);
            float s = 1.0f;
            for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
              const Vec2 e = v[j] - v[i], w = p - v[i];
              const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
              d = std::min(d, glm::dot(b, b));
              // s flips for each edge that crosses the horizontal line through p on one side of
              // it. An odd number of crossings leaves it negative, meaning inside, whichever way
              // round the points run.
              const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
            }
            return s * std::sqrt(d);
          },
          bounds};
}

Shape Stroke(std::vector<Vec2> points, float width) {
  const float half = width * 0.5f;
  const Vec4 bounds = BoundsOf(points, half);
  return {[points = std::move(points), half](Vec2 p) {
            float d = 1e9f;
            for (size_t i = 0; i + 1 < points.size(); ++i)
              d = std::min(d, SegmentDistance(p, points[i], points[i + 1]));
            // A single point has no segments and becomes a round dot.
            if (points.size() == 1) d = glm::length(p - points[0]);
            return d - half;
          },
          bounds};
}

std::vector<Vec2> ArcPoints(Vec2 c, Vec2 radii, float fromDeg, float toDeg, int steps) {
  std::vector<Vec2> out;
  for (int i = 0; i <= steps; ++i) {
    // Both ends are included, giving steps + 1 points; steps must be at least 1, as it divides.
    const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / steps) * PI / 180.0f;
    out.emplace_back(c.x + radii.x * std::cos(a), c.y + radii.y * std::sin(a));
  }
  return out;
}

Shape Arc(Vec2 c, Vec2 radii, float fromDeg, float toDeg, float width) {
  return Stroke(ArcPoints(c, radii, fromDeg, toDeg), width);
}

Shape Ring(Vec2 c, float r, float width) {
  const float half = width * 0.5f, outer = r + half;
  return {[c, r, half](Vec2 p) { return std::abs(glm::length(p - c) - r) - half; },
          Vec4(c.x - outer, c.y - outer, c.x + outer, c.y + outer)};
}

Shape Rect(Vec2 lo, Vec2 hi) {
  return Polygon({lo, Vec2(hi.x, lo.y), hi, Vec2(lo.x, hi.y)});
}

Shape Heart(Vec2 c, float size) {
  // The classic parametric heart, x in [-16, 16], y in [-17, 12] (y up), scaled to `size`.
  std::vector<Vec2> pts;
  const float k = size / 32.0f;
  for (int i = 0; i < 48; ++i) {
    const float t = 2.0f * PI * static_cast<float>(i) / 48.0f;
    const float s = std::sin(t);
    const float x = 16.0f * s * s * s;
    const float y =
        13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
    // The curve's middle is at y = -2.5, halfway between -17 and 12, so adding 2.5 centres it on
    // c. The minus sign turns it to y pointing down.
    pts.emplace_back(c.x + x * k, c.y - (y + 2.5f) * k);
  }
  return Polygon(std::move(pts));
}

Shape Intersect(Shape a, Shape b) {
  const Vec4 bounds(std::max(a.bounds.x, b.bounds.x), std::max(a.bounds.y, b.bounds.y),
                    std::min(a.bounds.z, b.bounds.z), std::min(a.bounds.w, b.bounds.w));
  return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) {
            return std::max(a(p), b(p));
          },
          bounds};
}

Shape Subtract(Shape a, Shape b) {
  const Vec4 bounds = a.bounds;
  return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) {
            return std::max(a(p), -b(p));
          },
          bounds};
}

}  // namespace Shapes2D

VectorPainter::VectorPainter(int size)
    : size_(size), texture_(eng::Texture::Create(size, size, eng::Color(1, 1, 1, 0))) {}

void VectorPainter::Fill(const Shape& shape, const eng::Color& colour) {
  Fill(shape, [&colour](Vec2) { return colour; });
}

void VectorPainter::Fill(const Shape& shape, const std::function<eng::Color(Vec2)>& colour) {
  const float px = 1.0f / static_cast<float>(size_);
  auto clampPixel = [this](float v) { return std::clamp(static_cast<int>(v), 0, size_); };
  // The margin leaves room for the soft edge. With 128 pixels, a shape from 0.3 to 0.7 covers
  // columns 37 to 91, x1 = 92 being exclusive.
  const int x0 = clampPixel(std::floor(shape.bounds.x * size_) - 1);
  const int y0 = clampPixel(std::floor(shape.bounds.y * size_) - 1);
  const int x1 = clampPixel(std::ceil(shape.bounds.z * size_) + 2);
  const int y1 = clampPixel(std::ceil(shape.bounds.w * size_) + 2);
  std::vector<uint8_t>& pixels = texture_->MutablePixels();
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Vec2 p((static_cast<float>(x) + 0.5f) * px, (static_cast<float>(y) + 0.5f) * px);
      // One pixel of soft edge across the outline.
      const float cover = std::clamp(0.5f - shape.distance(p) / px, 0.0f, 1.0f);
      // Cover is 1 from half a pixel inside the outline, 0.5 on it and 0 from half a pixel
      // outside, where the pixel stays untouched.
      if (cover <= 0.0f) continue;
      const eng::Color c = colour(p);
      const float a = c.a * cover;
      uint8_t* d = &pixels[(static_cast<size_t>(y) * size_ + x) * 4];
      const float da = d[3] / 255.0f;
      // Stored colours are not premultiplied, so the blend weighs them by alpha and divides by the
      // new alpha. Paint of alpha 0.5 over a pixel of alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. On
      // an empty pixel the old colour has no weight, and the white it started with leaves no
      // trace.
      const float oa = a + da * (1.0f - a);
      if (oa <= 0.0f) continue;
      for (int i = 0; i < 3; ++i) {
        const float src = c[i];
        const float dst = d[i] / 255.0f;
        d[i] = static_cast<uint8_t>(
            std::lround(std::clamp((src * a + dst * da * (1.0f - a)) / oa, 0.0f, 1.0f) * 255.0f));
      }
      d[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
    }
}

}  // namespace mischief
