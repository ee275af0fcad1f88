#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace mischief {

// A clamp applied to every dragged position before it is set.
class DragConstraint : public eng::Component {
 public:
  virtual eng::Vec3 ConstraintPosition(const eng::Vec3& position) = 0;
};

}  // namespace mischief
