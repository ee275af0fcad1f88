#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace mischief {

// Keeps `source` at `target`'s position every frame.
class FollowObjectController : public eng::Component {
 public:
  eng::Ref<eng::Transform> source;
  eng::Ref<eng::Transform> target;
  eng::Vec3 offset{0.0f};  // not used

 protected:
  void Update() override {
    if (source && target) source->SetPosition(target->position());
  }
};

}  // namespace mischief
