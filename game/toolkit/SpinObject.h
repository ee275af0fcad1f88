#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace mischief {

// Turns about z at a steady rate, on the physics steps.
class SpinObject : public eng::Component {
 public:
  float _spinSpeed = 60.0f;  // degrees per second
  eng::Ref<eng::Transform> _transform;

 protected:
  void Start() override { _transform = eng::Ref<eng::Transform>(&transform()); }
  void FixedUpdate() override;
};

}  // namespace mischief
