// Box2D fixtures of the 2D colliders.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

namespace eng {

namespace {

// Positive when b points counter-clockwise of a, zero when they are parallel.
float Cross(const Vec2& a, const Vec2& b) {
  return a.x * b.y - a.y * b.x;
}

// Shoelace sum, positive for counter-clockwise outlines. The default polygon square gives four
// terms of 0.5, so 2 * 0.5 = 1.
float SignedArea(const std::vector<Vec2>& p) {
  float a = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
  return a * 0.5f;
}

// Expects counter-clockwise order, where a negative turn is a dent. Collinear corners give 0 and
// pass.
bool IsConvex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2& a = p[i];
    const Vec2& b = p[(i + 1) % p.size()];
    const Vec2& c = p[(i + 2) % p.size()];
    if (Cross(b - a, c - b) < 0.0f) return false;
  }
  return true;
}

// Needs a, b, c counter-clockwise. Points on an edge or corner count as inside.
bool InTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> p) {
  std::vector<std::array<Vec2, 3>> out;
  size_t guard = p.size() * p.size() + 8;
  while (p.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < p.size(); ++i) {
      const Vec2& a = p[(i + p.size() - 1) % p.size()];
      const Vec2& b = p[i];
      const Vec2& c = p[(i + 1) % p.size()];
      // A reflex or straight corner cannot be an ear.
      if (Cross(b - a, c - b) <= 0.0f) continue;
      bool empty = true;
      for (size_t j = 0; j < p.size() && empty; ++j) {
        const Vec2& q = p[j];
        // The ear's own corners are told apart by address, so another vertex at the same position
        // still blocks the ear.
        if (&q == &a || &q == &b || &q == &c) continue;
        if (InTriangle(q, a, b, c)) empty = false;
      }
      if (!empty) continue;
      // The triangle must be copied out before the erase, because a, b and c refer to elements of
      // p.
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple: keep what we have
  }
  if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
  return out;
}

void AddPolygon(b2Body& body, b2FixtureDef& def, const Vec2* pts, int count,
                std::vector<b2Fixture*>& out) {
  // Slivers are dropped before Box2D sees them: a square with sides of 0.0005 has area 2.5e-7 and
  // gets no fixture.
  if (count < 3 || std::abs(SignedArea(std::vector<Vec2>(pts, pts + count))) < 1e-6f) return;
  std::vector<b2Vec2> v;
  for (int i = 0; i < count; ++i) v.push_back(ToB2(pts[i]));
  b2PolygonShape shape;
  shape.Set(v.data(), count);
  // CreateFixture clones the shape, so a local one is enough; def.shape must be set anew for each
  // fixture.
  def.shape = &shape;
  out.push_back(body.CreateFixture(&def));
}

}  // namespace

// ---- circle ----

void CircleCollider2D::SetRadius(float r) {
  radius_ = r;
  GeometryChanged();
}

void CircleCollider2D::BuildFixtures(b2Body& body, b2FixtureDef& def, const Placement& at,
                                     std::vector<b2Fixture*>& out) {
  b2CircleShape shape;
  shape.m_p = ToB2(at.Map(offset()));
  // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 at scale (2, -3)
  // gives 1.5. The floor keeps the radius above zero.
  shape.m_radius = std::max(1e-4f, radius_ * std::max(std::abs(at.scale.x), std::abs(at.scale.y)));
  def.shape = &shape;
  out.push_back(body.CreateFixture(&def));
}

// ---- box ----

void BoxCollider2D::SetSize(const Vec2& s) {
  size_ = s;
  GeometryChanged();
}

void BoxCollider2D::BuildFixtures(b2Body& body, b2FixtureDef& def, const Placement& at,
                                  std::vector<b2Fixture*>& out) {
  Vec2 h = size_ * 0.5f;
  Vec2 corners[4] = {at.Map(offset() + Vec2(-h.x, -h.y)), at.Map(offset() + Vec2(h.x, -h.y)),
                     at.Map(offset() + Vec2(h.x, h.y)), at.Map(offset() + Vec2(-h.x, h.y))};
  // One negative scale axis mirrors the box and turns its corners clockwise, so the order is
  // reversed. Two negative axes amount to a half turn and keep the order.
  if (at.scale.x * at.scale.y < 0.0f) std::reverse(corners, corners + 4);
  AddPolygon(body, def, corners, 4, out);
}

// ---- polygon ----

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  GeometryChanged();
}

void PolygonCollider2D::BuildFixtures(b2Body& body, b2FixtureDef& def, const Placement& at,
                                      std::vector<b2Fixture*>& out) {
  // Neighbours closer than Box2D's slop are merged after mapping, so the object's scale counts.
  // The last points are also compared with the first, which removes a repeated closing point.
  std::vector<Vec2> p;
  for (const Vec2& q : points_) {
    Vec2 m = at.Map(offset() + q);
    if (p.empty() || glm::distance(p.back(), m) > b2_linearSlop) p.push_back(m);
  }
  while (p.size() > 1 && glm::distance(p.front(), p.back()) <= b2_linearSlop) p.pop_back();
  if (p.size() < 3) return;
  // Clockwise input or a mirroring scale ends up here; IsConvex and Triangulate both rely on
  // counter-clockwise order.
  if (SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
  // A small convex outline stays one fixture. Others become triangles: a simple L shape with six
  // corners gives four.
  if (p.size() <= b2_maxPolygonVertices && IsConvex(p)) {
    AddPolygon(body, def, p.data(), static_cast<int>(p.size()), out);
    return;
  }
  for (auto& tri : Triangulate(p)) AddPolygon(body, def, tri.data(), 3, out);
}

// ---- edge ----

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  GeometryChanged();
}

void EdgeCollider2D::BuildFixtures(b2Body& body, b2FixtureDef& def, const Placement& at,
                                   std::vector<b2Fixture*>& out) {
  std::vector<b2Vec2> p;
  for (const Vec2& q : points_) {
    // Near-duplicates are dropped so no edge is shorter than the slop. The line is left open: four
    // remaining points make three edges, and fewer than two make none.
    b2Vec2 m = ToB2(at.Map(offset() + q));
    if (p.empty() || b2Distance(p.back(), m) > b2_linearSlop) p.push_back(m);
  }
  // Box2D chains collide from one side only; an edge line must hold from both.
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    b2EdgeShape shape;
    shape.SetTwoSided(p[i], p[i + 1]);
    def.shape = &shape;
    out.push_back(body.CreateFixture(&def));
  }
}

}  // namespace eng
