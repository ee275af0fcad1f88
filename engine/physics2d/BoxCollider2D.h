/*
 * Declares a 2D collider that stores its box size, one unit per axis by default, and overrides
 * fixture building.
 */
#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace eng {

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(const Vec2& s);

 private:
  void BuildFixtures(b2Body& body, b2FixtureDef& def, const Placement& at,
                     std::vector<b2Fixture*>& out) override;
  Vec2 size_{1.0f};
};

}  // namespace eng
