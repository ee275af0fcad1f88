#pragma once
#include "game/toolkit/DragConstraint.h"

namespace mischief {

// Keeps each flagged axis inside a box of the given sizes around `center`.
class AreaDragConstraint : public DragConstraint {
 public:
  eng::Vec3 center{0.0f};
  bool isXDirection = true;
  float sizeX = 2.0f;
  bool isYDirection = false;
  float sizeY = 1.0f;
  bool isZDirection = true;
  float sizeZ = 6.0f;

  eng::Vec3 ConstraintPosition(const eng::Vec3& position) override;
};

}  // namespace mischief
