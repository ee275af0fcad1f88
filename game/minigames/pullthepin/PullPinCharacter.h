#pragma once
#include "engine/anim/Animator.h"
#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::pullthepin {

// One person under the pins. A ball landing on them makes them panic for `cooldown` seconds
// after the last hit and is counted.
class PullPinCharacter final : public eng::Component, public eng::CollisionListener {
 public:
  static constexpr const char* PANIC = "Panic";  // bool
  static constexpr const char* ANGRY = "Angry";  // trigger

  eng::Ref<eng::Animator> anim;
  float cooldown = 1.0f;
  float curCooldown = 0.0f;

  void SetAnimTrigger(const char* name);
  void Panic();
  bool IsPanicking() const;

  void OnCollisionEnter(const eng::Collision& collision) override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace mischief::pullthepin
