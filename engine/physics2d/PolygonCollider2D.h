#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace eng {

// A closed outline, convex or not (non-convex outlines are split into triangles).
class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 private:
  void BuildFixtures(b2Body& body, b2FixtureDef& def, const Placement& at,
                     std::vector<b2Fixture*>& out) override;
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace eng
