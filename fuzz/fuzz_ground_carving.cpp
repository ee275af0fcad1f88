// Random strokes through carvable ground: every block's outlines must stay clean (closed, points
// apart, positive area, inside their block), never gain area, and match the ground that should
// be there: material well away from every stroke is kept (cleaning may shift an outline by up to
// the point spacing, so ground must lie within that of such a point: no gap a drop could fall
// through), and material well inside a stroke is gone.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/geom/CarvedGround.h"

namespace {
constexpr int COLS = 10, ROWS = 8;
constexpr float BLOCK = 0.5f;
constexpr float MARGIN = 0.03f;

float Byte(const uint8_t*& p, const uint8_t* end, float lo, float hi) {
  const float v = p < end ? static_cast<float>(*p++) / 255.0f : 0.5f;
  return lo + (hi - lo) * v;
}

float SegmentDistance(eng::Vec2 p, const eng::GroundStroke& s) {
  const eng::Vec2 d = s.b - s.a;
  const float len2 = d.x * d.x + d.y * d.y;
  float t = len2 > 0 ? ((p.x - s.a.x) * d.x + (p.y - s.a.y) * d.y) / len2 : 0.0f;
  t = std::fmin(1.0f, std::fmax(0.0f, t));
  const eng::Vec2 q = s.a + t * d - p;
  return std::sqrt(q.x * q.x + q.y * q.y);
}

void Require(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::CarvedGround g(eng::Vec2(0.0f), COLS, ROWS, BLOCK);
  g.Fill();
  const uint8_t* p = data;
  const uint8_t* end = data + size;
  std::vector<eng::GroundStroke> strokes;
  float area = g.Area();
  while (p + 5 <= end && strokes.size() < 40) {
    eng::GroundStroke s;
    s.a = eng::Vec2(Byte(p, end, -0.5f, 5.5f), Byte(p, end, -0.5f, 4.5f));
    s.b = eng::Vec2(Byte(p, end, -0.5f, 5.5f), Byte(p, end, -0.5f, 4.5f));
    s.radius = Byte(p, end, 0.25f, 0.9f);
    g.Subtract(s);
    strokes.push_back(s);
    const float now = g.Area();
    // Cleaning may straighten a shallow concave corner: a few square centimetres at most.
    Require(now <= area + 0.005f);
    area = now;
    for (int b = 0; b < g.BlockCount(); ++b) {
      const eng::Vec2 lo = g.BlockMin(b), hi = lo + eng::Vec2(BLOCK);
      for (const auto& o : g.Outlines(b)) {
        Require(o.size() >= 3);
        for (size_t i = 0; i < o.size(); ++i) {
          const eng::Vec2 d = o[(i + 1) % o.size()] - o[i];
          Require(std::sqrt(d.x * d.x + d.y * d.y) >= 0.005f);
          Require(o[i].x >= lo.x - 1e-3f && o[i].x <= hi.x + 1e-3f);
          Require(o[i].y >= lo.y - 1e-3f && o[i].y <= hi.y + 1e-3f);
        }
      }
    }
  }
  // Sample the ground on a grid against the strokes.
  for (float y = 0.013f; y < ROWS * BLOCK; y += 0.097f)
    for (float x = 0.011f; x < COLS * BLOCK; x += 0.093f) {
      float nearest = 1e9f;
      for (const auto& s : strokes) {
        const float r = std::fmax(s.radius, 0.5f * BLOCK);
        nearest = std::fmin(nearest, SegmentDistance(eng::Vec2(x, y), s) - r);
      }
      if (nearest > MARGIN) {
        constexpr float T = 1.3f * eng::CarvedGround::MIN_POINT_SPACING;
        bool ground = false;
        for (eng::Vec2 d : {eng::Vec2(0, 0), eng::Vec2(T, 0), eng::Vec2(-T, 0), eng::Vec2(0, T),
                            eng::Vec2(0, -T)})
          ground = ground || g.Contains(eng::Vec2(x, y) + d);
        Require(ground);
      }
      if (nearest < -MARGIN) Require(!g.Contains(eng::Vec2(x, y)));
    }
  return 0;
}
