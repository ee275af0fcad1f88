#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::cuttheboard {

// A spring pad: whoever steps on it is thrown along its up axis.
class Spring final : public eng::Component {
 public:
  float _power = 10.0f;
  eng::Ref<eng::Animator> _animator;
  eng::Ref<eng::Transform> _transform;

  eng::Vec3 PowerVec() const { return transform().up() * _power; }
  void Hop();

 protected:
  void Awake() override { _transform = &transform(); }
};

}  // namespace mischief::cuttheboard
