/*
 * Declares a 2D collider that stores a single radius, 0.5 by default, and overrides fixture
 * building for that shape.
 */
#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace eng {

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);

 private:
  void BuildFixtures(b2Body& body, b2FixtureDef& def, const Placement& at,
                     std::vector<b2Fixture*>& out) override;
  float radius_ = 0.5f;
};

}  // namespace eng
