#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Triangulate.h"

namespace eng::Primitives {

namespace {
constexpr float PI = std::numbers::pi_v<float>;

// How far (in pixels) a coarser variant's surface may stray from the true shape before it is
// drawn in place of the full mesh: below a pixel, the image keeps its look.
constexpr float LOD_PIXEL_ERROR = 1.0f;
constexpr int MAX_LODS = 3;

// How far n equal chords of a circle of radius r stray from the circle (the sagitta).
float ChordError(float r, int n) {
  return r * (1.0f - std::cos(PI / static_cast<float>(std::max(3, n))));
}

// About three quarters of n, never below the minimum that keeps the shape's character.
int Coarser(int n, int minimum) {
  return std::max(minimum, (n * 3 + 3) / 4);
}

// Gives a round mesh its coarser variants. counts(level) gives a variant's tessellation (each
// level coarser than the last; equal to the previous level means no further variants); error
// gives how far that tessellation strays from the true surface (world units); make builds it.
// A variant stands in while its error projects to at most LOD_PIXEL_ERROR pixels.
template <class Counts, class Error, class Make>
void AttachLods(Mesh& full, Counts counts, Error error, Make make) {
  const float diameter = glm::length(full.bounds().Size());
  if (diameter <= 0.0f) return;
  std::vector<MeshLod> lods;
  auto prev = counts(0);
  for (int level = 1; level <= MAX_LODS; ++level) {
    const auto c = counts(level);
    if (c == prev) break;
    prev = c;
    const float e = error(c);
    if (e <= 0.0f) break;
    lods.push_back({nullptr, LOD_PIXEL_ERROR * diameter / e, [make, c] { return make(c); }});
  }
  full.SetLods(std::move(lods));
}

// A point of a profile turned around the y axis: radius, height and the 2D normal (out, up).
struct ProfilePoint {
  float r, y, nr, ny;
};

void Lathe(MeshBuilder& b, const std::vector<ProfilePoint>& profile, int segments) {
  segments = std::max(3, segments);
  const uint32_t base = static_cast<uint32_t>(b.mesh().positions.size());
  const size_t rows = profile.size();
  for (size_t i = 0; i < rows; ++i) {
    const ProfilePoint& p = profile[i];
    for (int j = 0; j <= segments; ++j) {
      const float a = 2.0f * PI * static_cast<float>(j) / segments;
      const float c = std::cos(a), s = std::sin(a);
      b.AddVertex(Vec3(p.r * c, p.y, p.r * s), Vec3(p.nr * c, p.ny, p.nr * s),
                  Vec2(static_cast<float>(j) / segments,
                       rows > 1 ? static_cast<float>(i) / (rows - 1) : 0.0f));
    }
  }
  const uint32_t stride = static_cast<uint32_t>(segments + 1);
  for (size_t i = 0; i + 1 < rows; ++i)
    for (int j = 0; j < segments; ++j) {
      const uint32_t v = base + static_cast<uint32_t>(i) * stride + static_cast<uint32_t>(j);
      b.AddQuad(v, v + 1, v + 1 + stride, v + stride);
    }
}

// A flat disc at height y facing up (ny = 1) or down (ny = -1).
void Disc(MeshBuilder& b, float y, float radius, float ny, int segments) {
  segments = std::max(3, segments);
  const Vec3 n(0.0f, ny, 0.0f);
  const uint32_t centre = b.AddVertex(Vec3(0.0f, y, 0.0f), n, Vec2(0.5f));
  for (int j = 0; j <= segments; ++j) {
    const float a = 2.0f * PI * static_cast<float>(j) / segments;
    b.AddVertex(Vec3(radius * std::cos(a), y, radius * std::sin(a)), n,
                Vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
  }
  for (int j = 0; j < segments; ++j)
    b.AddTriangle(centre, centre + 1 + static_cast<uint32_t>(j),
                  centre + 2 + static_cast<uint32_t>(j));
}

// One face of an axis-aligned box: normal along axis k with sign s.
void BoxFace(MeshBuilder& b, Vec3 half, int k, float s) {
  const int a1 = (k + 1) % 3, a2 = (k + 2) % 3;
  b.AddGrid(1, 1, [&](float u, float v, Vec3& p, Vec3& n) {
    p = Vec3(0.0f);
    n = Vec3(0.0f);
    p[k] = s * half[k];
    p[a1] = (u * 2.0f - 1.0f) * half[a1];
    p[a2] = (v * 2.0f - 1.0f) * half[a2];
    n[k] = s;
  });
}

// Coordinates along one axis of a rounded box: dense on the rounded ends, one step across the
// flat middle. tan spacing gives even angles on the arc.
std::vector<float> RoundedAxis(float half, float radius, int segments) {
  const float inner = half - radius;
  std::vector<float> c;
  for (int t = segments; t >= 1; --t)
    c.push_back(-inner - radius * std::tan(PI * 0.25f * static_cast<float>(t) / segments));
  c.push_back(-inner);
  if (inner > 1e-6f) c.push_back(inner);
  for (int t = 1; t <= segments; ++t)
    c.push_back(inner + radius * std::tan(PI * 0.25f * static_cast<float>(t) / segments));
  return c;
}
}  // namespace

std::shared_ptr<Mesh> Box(Vec3 size) {
  MeshBuilder b;
  const Vec3 half = size * 0.5f;
  for (int k = 0; k < 3; ++k) {
    BoxFace(b, half, k, 1.0f);
    BoxFace(b, half, k, -1.0f);
  }
  return b.Build("Box");
}

namespace {
std::shared_ptr<Mesh> BuildRoundedBox(Vec3 size, float radius, int segments) {
  const Vec3 half = size * 0.5f;
  const Vec3 inner = half - Vec3(radius);
  std::vector<float> axes[3] = {RoundedAxis(half.x, radius, segments),
                                RoundedAxis(half.y, radius, segments),
                                RoundedAxis(half.z, radius, segments)};
  MeshBuilder b;
  for (int k = 0; k < 3; ++k)
    for (float s : {1.0f, -1.0f}) {
      const int a1 = (k + 1) % 3, a2 = (k + 2) % 3;
      const auto& c1 = axes[a1];
      const auto& c2 = axes[a2];
      const uint32_t base = static_cast<uint32_t>(b.mesh().positions.size());
      for (size_t j = 0; j < c2.size(); ++j)
        for (size_t i = 0; i < c1.size(); ++i) {
          Vec3 p(0.0f);
          p[k] = s * half[k];
          p[a1] = c1[i];
          p[a2] = c2[j];
          const Vec3 q = glm::clamp(p, -inner, inner);
          const Vec3 n = glm::normalize(p - q);
          b.AddVertex(q + n * radius, n,
                      Vec2(static_cast<float>(i) / (c1.size() - 1),
                           static_cast<float>(j) / (c2.size() - 1)));
        }
      const uint32_t stride = static_cast<uint32_t>(c1.size());
      for (size_t j = 0; j + 1 < c2.size(); ++j)
        for (size_t i = 0; i + 1 < c1.size(); ++i) {
          const uint32_t v = base + static_cast<uint32_t>(j) * stride + static_cast<uint32_t>(i);
          b.AddQuad(v, v + 1, v + 1 + stride, v + stride);
        }
    }
  return b.Build("RoundedBox");
}
}  // namespace

std::shared_ptr<Mesh> RoundedBox(Vec3 size, float radius, int segments) {
  const Vec3 half = size * 0.5f;
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  if (radius <= 1e-6f) return Box(size);
  segments = std::max(1, segments);
  auto mesh = BuildRoundedBox(size, radius, segments);
  // Fewer steps around the edges, down to a plain box (0 steps).
  AttachLods(
      *mesh, [segments](int level) { return std::max(0, segments - level); },
      [radius](int n) {
        // Each face's grid turns 45 degrees in n steps towards an edge; a plain box's corner
        // stands out by (sqrt 3 - 1) r.
        return n > 0 ? ChordError(radius, 8 * n) : radius * (std::sqrt(3.0f) - 1.0f);
      },
      [size, radius](int n) { return n > 0 ? BuildRoundedBox(size, radius, n) : Box(size); });
  return mesh;
}

namespace {
std::shared_ptr<Mesh> BuildSphere(float radius, int segments, int rings) {
  rings = std::max(2, rings);
  std::vector<ProfilePoint> profile;
  for (int k = 0; k <= rings; ++k) {
    const float t = -PI * 0.5f + PI * static_cast<float>(k) / rings;
    profile.push_back({radius * std::cos(t), radius * std::sin(t), std::cos(t), std::sin(t)});
  }
  MeshBuilder b;
  Lathe(b, profile, segments);
  return b.Build("Sphere");
}

std::shared_ptr<Mesh> BuildCapsule(float radius, float height, int segments, int capRings) {
  capRings = std::max(1, capRings);
  const float half = std::max(height * 0.5f - radius, 0.0f);
  std::vector<ProfilePoint> profile;
  for (int k = 0; k <= capRings; ++k) {
    const float t = -PI * 0.5f + PI * 0.5f * static_cast<float>(k) / capRings;
    profile.push_back(
        {radius * std::cos(t), -half + radius * std::sin(t), std::cos(t), std::sin(t)});
  }
  for (int k = 0; k <= capRings; ++k) {
    const float t = PI * 0.5f * static_cast<float>(k) / capRings;
    profile.push_back(
        {radius * std::cos(t), half + radius * std::sin(t), std::cos(t), std::sin(t)});
  }
  MeshBuilder b;
  Lathe(b, profile, segments);
  return b.Build("Capsule");
}

std::shared_ptr<Mesh> BuildCylinder(float radius, float height, int segments) {
  const float h = height * 0.5f;
  MeshBuilder b;
  Lathe(b, {{radius, -h, 1.0f, 0.0f}, {radius, h, 1.0f, 0.0f}}, segments);
  Disc(b, h, radius, 1.0f, segments);
  Disc(b, -h, radius, -1.0f, segments);
  return b.Build("Cylinder");
}

std::shared_ptr<Mesh> BuildCone(float radius, float height, int segments) {
  const float h = height * 0.5f;
  const float len = std::sqrt(height * height + radius * radius);
  const float nr = len > 0 ? height / len : 1.0f, ny = len > 0 ? radius / len : 0.0f;
  MeshBuilder b;
  Lathe(b, {{radius, -h, nr, ny}, {0.0f, h, nr, ny}}, segments);
  Disc(b, -h, radius, -1.0f, segments);
  return b.Build("Cone");
}

std::shared_ptr<Mesh> BuildTorus(float majorRadius, float minorRadius, int segments, int sides) {
  MeshBuilder b;
  b.AddGrid(std::max(3, segments), std::max(3, sides), [&](float u, float v, Vec3& p, Vec3& n) {
    const float a = 2.0f * PI * u, t = 2.0f * PI * v;
    n = Vec3(std::cos(t) * std::cos(a), std::sin(t), std::cos(t) * std::sin(a));
    p = Vec3(majorRadius * std::cos(a), 0.0f, majorRadius * std::sin(a)) + n * minorRadius;
  });
  return b.Build("Torus");
}

// Around-the-axis count and the count along the profile, as the round shapes take them.
using Counts2 = std::pair<int, int>;
Counts2 CoarserCounts(Counts2 c, int level, int minAround, int minAlong) {
  for (int i = 0; i < level; ++i)
    c = {std::min(c.first, Coarser(c.first, minAround)),
         std::min(c.second, Coarser(c.second, minAlong))};
  return c;
}
}  // namespace

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  auto mesh = BuildSphere(radius, segments, rings);
  const Counts2 full{std::max(3, segments), std::max(2, rings)};
  AttachLods(
      *mesh, [full](int level) { return CoarserCounts(full, level, 6, 4); },
      [radius](Counts2 c) {
        // A ring step is 1/(2 rings) of a full circle.
        return std::max(ChordError(radius, c.first), ChordError(radius, 2 * c.second));
      },
      [radius](Counts2 c) { return BuildSphere(radius, c.first, c.second); });
  return mesh;
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int capRings) {
  auto mesh = BuildCapsule(radius, height, segments, capRings);
  const Counts2 full{std::max(3, segments), std::max(1, capRings)};
  AttachLods(
      *mesh, [full](int level) { return CoarserCounts(full, level, 6, 1); },
      [radius](Counts2 c) {
        // Each cap is a quarter circle in capRings steps.
        return std::max(ChordError(radius, c.first), ChordError(radius, 4 * c.second));
      },
      [radius, height](Counts2 c) { return BuildCapsule(radius, height, c.first, c.second); });
  return mesh;
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
  auto mesh = BuildCylinder(radius, height, segments);
  const int full = std::max(3, segments);
  AttachLods(
      *mesh,
      [full](int level) {
        return CoarserCounts({full, 1}, level, 6, 1).first;
      },
      [radius](int n) { return ChordError(radius, n); },
      [radius, height](int n) { return BuildCylinder(radius, height, n); });
  return mesh;
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
  auto mesh = BuildCone(radius, height, segments);
  const int full = std::max(3, segments);
  AttachLods(
      *mesh,
      [full](int level) {
        return CoarserCounts({full, 1}, level, 6, 1).first;
      },
      [radius](int n) { return ChordError(radius, n); },
      [radius, height](int n) { return BuildCone(radius, height, n); });
  return mesh;
}

std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions) {
  MeshBuilder b;
  b.AddGrid(subdivisions, subdivisions, [&](float u, float v, Vec3& p, Vec3& n) {
    p = Vec3((u - 0.5f) * width, 0.0f, (v - 0.5f) * depth);
    n = VEC3_UP;
  });
  return b.Build("Plane");
}

std::shared_ptr<Mesh> Quad(float width, float height) {
  MeshBuilder b;
  // v runs top to bottom so a texture's row 0 (its top) shows at the top of the quad.
  b.AddGrid(1, 1, [&](float u, float v, Vec3& p, Vec3& n) {
    p = Vec3((u - 0.5f) * width, (0.5f - v) * height, 0.0f);
    n = -VEC3_FORWARD;
  });
  return b.Build("Quad");
}

std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int segments, int sides) {
  auto mesh = BuildTorus(majorRadius, minorRadius, segments, sides);
  const Counts2 full{std::max(3, segments), std::max(3, sides)};
  AttachLods(
      *mesh, [full](int level) { return CoarserCounts(full, level, 6, 4); },
      [majorRadius, minorRadius](Counts2 c) {
        return std::max(ChordError(majorRadius + minorRadius, c.first),
                        ChordError(minorRadius, c.second));
      },
      [majorRadius, minorRadius](Counts2 c) {
        return BuildTorus(majorRadius, minorRadius, c.first, c.second);
      });
  return mesh;
}

std::shared_ptr<Mesh> Extrude(const std::vector<Vec2>& outline, float depth) {
  MeshBuilder b;
  const std::vector<uint32_t> tris = Triangulate(outline);
  if (tris.empty()) return b.Build("Extrusion");
  const float h = depth * 0.5f;
  Vec2 lo = outline[0], hi = outline[0];
  for (Vec2 p : outline) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const Vec2 span = glm::max(hi - lo, Vec2(1e-6f));
  for (float side : {-1.0f, 1.0f}) {
    const uint32_t base = static_cast<uint32_t>(b.mesh().positions.size());
    for (Vec2 p : outline) b.AddVertex(Vec3(p, side * h), Vec3(0.0f, 0.0f, side), (p - lo) / span);
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
      b.AddTriangle(base + tris[i], base + tris[i + 1], base + tris[i + 2]);
  }
  // Walls: one flat quad per edge, normal pointing away from the inside.
  const float orient = SignedArea(outline) > 0.0f ? 1.0f : -1.0f;
  float perimeter = 0.0f;
  for (size_t i = 0; i < outline.size(); ++i)
    perimeter += glm::length(outline[(i + 1) % outline.size()] - outline[i]);
  float run = 0.0f;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], c = outline[(i + 1) % outline.size()];
    const Vec2 e = c - a;
    const float len = glm::length(e);
    if (len < 1e-7f) continue;
    const Vec3 n = Vec3(orient * e.y / len, -orient * e.x / len, 0.0f);
    const float u0 = run / perimeter, u1 = (run + len) / perimeter;
    run += len;
    const uint32_t v0 = b.AddVertex(Vec3(a, -h), n, Vec2(u0, 0.0f));
    const uint32_t v1 = b.AddVertex(Vec3(c, -h), n, Vec2(u1, 0.0f));
    const uint32_t v2 = b.AddVertex(Vec3(c, h), n, Vec2(u1, 1.0f));
    const uint32_t v3 = b.AddVertex(Vec3(a, h), n, Vec2(u0, 1.0f));
    b.AddQuad(v0, v1, v2, v3);
  }
  return b.Build("Extrusion");
}

}  // namespace eng::Primitives
