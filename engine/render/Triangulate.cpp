/*
 * Cuts a polygon into triangles by removing one convex, empty corner at a time from a ring of
 * indices. SignedArea gives the winding, which sets the ring's order, and Cross then decides both
 * whether a corner is convex and whether a point lies in it.
 */
#include "engine/render/Triangulate.h"

#include <cmath>

namespace eng {

namespace {
// Twice the signed area of o, a, b: positive for a left turn, zero when they are in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Points on the edges count as inside, so collinear neighbours never make a bad ear.
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}
}  // namespace

// Sums in double because large products can nearly cancel. The unit square taken counter-clockwise
// sums to 2, giving area 1.
float SignedArea(const std::vector<Vec2>& outline) {
  double area = 0.0;
  for (size_t i = 0, n = outline.size(); i < n; ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % n];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(area * 0.5);
}

std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<uint32_t> out;
  const size_t n = outline.size();
  if (n < 3) return out;
  const float area = SignedArea(outline);
  if (std::abs(area) < 1e-12f) return out;
  // Work on a counter-clockwise ring of indices.
  std::vector<uint32_t> ring(n);
  for (size_t i = 0; i < n; ++i) ring[i] = static_cast<uint32_t>(area > 0 ? i : n - 1 - i);

  // Counts tries since the last ear. An outline that offers no more ears ends the loop after n * n
  // tries, and the triangles found so far are returned.
  size_t guard = 0;
  size_t i = 0;
  while (ring.size() > 3 && guard < n * n) {
    ++guard;
    const size_t m = ring.size();
    const uint32_t ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
    const Vec2 a = outline[ia], b = outline[ib], c = outline[ic];
    const float turn = Cross(a, b, c);
    bool ear = turn > 0.0f;
    for (size_t k = 0; ear && k < m; ++k) {
      const uint32_t ip = ring[k];
      if (ip == ia || ip == ib || ip == ic) continue;
      const Vec2 p = outline[ip];
      // A repeated point at a corner's position would count as inside and block the ear.
      if (p == a || p == b || p == c) continue;
      if (InTriangle(p, a, b, c)) ear = false;
    }
    if (ear) {
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % m));
      guard = 0;
      // Steps back to the previous corner, whose neighbour has changed and which may now be an
      // ear.
      if (i > 0) --i;
    } else if (turn == 0.0f && m > 3) {
      // A straight-through vertex adds nothing: drop it.
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % m));
    } else {
      i = (i + 1) % m;
    }
  }
  // The last three points get the same test, so a flat remainder adds no empty triangle.
  if (ring.size() == 3 && Cross(outline[ring[0]], outline[ring[1]], outline[ring[2]]) > 0.0f)
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

}  // namespace eng
