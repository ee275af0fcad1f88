#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::cuttheboard {

// A door stopper: an animal touching it is braked (drag 5), and runs freely again 0.5 s after
// it leaves.
class DoorPush final : public eng::Component, public eng::CollisionListener {
 public:
  static constexpr float BRAKE_DRAG = 5.0f;
  static constexpr float RELEASE_AFTER = 0.5f;

  void OnCollisionEnter(const eng::Collision& c) override;
  void OnCollisionExit(const eng::Collision& c) override;
};

// A fire area: its trigger burns what enters it (the actors test its tag "Fire").
class FireSphere final : public eng::Component {
 public:
  eng::Ref<eng::Collider> _DeadAreaCollider;
};

}  // namespace mischief::cuttheboard
