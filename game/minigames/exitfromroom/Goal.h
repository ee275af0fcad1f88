#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace mischief::exitfromroom {

// The exit: the first animal of the line to enter it wins the stage. Later entries, colliders
// without an animal and animals out of the line (caught, dead, caged, hopping) are ignored.
class Goal final : public eng::Component, public eng::CollisionListener {
 public:
  eng::Subject<eng::Collider*> OnGoal;
  bool isAlreadyGoaled = false;

  void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace mischief::exitfromroom
