#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace eng {

// An open line of segments, solid from both sides.
class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 private:
  void BuildFixtures(b2Body& body, b2FixtureDef& def, const Placement& at,
                     std::vector<b2Fixture*>& out) override;
  std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace eng
