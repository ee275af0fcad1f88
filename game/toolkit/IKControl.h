#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"

namespace mischief {

// Lets the right hand reach for an object: the reach weight grows to 1 in 0.5 s while active
// and falls to 0 in 0.2 s while not. The goal drives a two-bone constraint on the same object
// when there is one.
class IKControl : public eng::Component {
 public:
  eng::Ref<eng::Animator> animator;  // own, taken at start
  bool ikActive = false;
  eng::Ref<eng::Transform> rightHandObj;
  float ikWeight = 0.0f;

  void UseIK();
  void NonUseIK();

  // The animator's inverse-kinematics pass (run after every frame's updates).
  void OnAnimatorIK(float dt);

  struct HandGoal {
    eng::Vec3 position{0.0f};
    eng::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
  };
  // The right hand's goal as the last pass set it.
  const HandGoal& RightHandGoal() const { return goal_; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  HandGoal goal_;
};

}  // namespace mischief
