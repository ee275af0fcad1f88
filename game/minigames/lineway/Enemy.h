#pragma once
#include "engine/anim/Animator.h"
#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::lineway {

// A guard. A walking character that comes into its reach sets it off: it panics once, turns
// to the character, and stays that way until the next restart.
class Enemy final : public eng::Component, public eng::CollisionListener {
 public:
  eng::Ref<eng::Animator> _animator;
  bool isAngry = false;

  void Reset();
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void Start() override;
};

}  // namespace mischief::lineway
