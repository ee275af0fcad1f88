#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace mischief::pressshortcut {

// A cartoon finger: its shape reaches from the palm to wherever the fingertip was dragged,
// turning and stretching in the keyboard's plane.
class FingerPointer final : public eng::Component {
 public:
  eng::Ref<eng::Transform> palm;
  eng::Ref<eng::Transform> shape;  // a unit-long shape along its local +z, from its origin
  float rest = 0.55f;              // length of the shape at scale 1

 protected:
  void LateUpdate() override;
};

}  // namespace mischief::pressshortcut
