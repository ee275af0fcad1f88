#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/Coroutine.h"

namespace mischief::throwprank {

// A victim of the throw prank: it walks back and forth between two points for ever, turning to
// face the next point at each end, until an insect sticks to it; then it panics, turned toward
// the thrower. Its root carries the trigger collider tagged "Target" that the flight preview and
// the thrown insects meet.
class ThrowTarget final : public eng::Component {
 public:
  static constexpr float TURN_SECONDS = 0.3f;

  eng::Ref<eng::Transform> trans;  // the walking root
  eng::Ref<eng::Transform> walkPoint1, walkPoint2;
  float speed = 2.0f;  // seconds per leg
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::Transform> faceTrans;  // where an insect that hit ends up

  bool Walking() const { return walking_; }
  void StickTarget();

 protected:
  void Start() override;

 private:
  eng::Coroutine Walk();
  bool walking_ = false;
};

}  // namespace mischief::throwprank
