#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/toolkit/DragConstraint.h"

namespace mischief {

// Keeps a dragged object within `reach` of `anchor` over the ground (x and z; height passes
// through): a plug can go no farther than its cable allows.
class TetherDragConstraint : public DragConstraint {
 public:
  eng::Ref<eng::Transform> anchor;
  float reach = 1.0f;

  eng::Vec3 ConstraintPosition(const eng::Vec3& position) override;
};

}  // namespace mischief
