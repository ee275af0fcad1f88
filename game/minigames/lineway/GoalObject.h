#pragma once
#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"

namespace mischief::lineway {

// The prop at a goal. A body that bumps into it is knocked away along its forward direction.
class GoalObject final : public eng::Component, public eng::CollisionListener {
 public:
  static constexpr float PUSH = 1.5f;
  static constexpr float LIFT = 0.3f;
  static constexpr float SPIN = 150.0f;

  void EmitLight() {}  // both do nothing, as the goals have always done
  void StopEmitingLight() {}

  void OnCollisionEnter(const eng::Collision& collision) override;
};

}  // namespace mischief::lineway
