#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::graffiti {

// The car's owner, who now and then turns back to look. While the look's danger window is
// open, a player seen spraying is caught.
class CarGraffitiTarget final : public eng::Component {
 public:
  enum class State { stop = 0, wait = 1, move = 2, remove = 3, locate = 4 };
  static constexpr float TURN_SPEED = 500.0f;  // degrees per second
  static constexpr float HEAD_TURN = 70.0f;    // the last part of a look is the head's

  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::GameObject> exclamation;
  eng::Ref<eng::GameObject> dangerField;
  eng::Ref<eng::Transform> body;  // what turns (the owner's own character root)
  State mode = State::stop;
  float time = 0.0f;
  float dangerStartTiming = 0.4f;
  float dangerEndTiming = 0.1f;
  float lockBackRotation = 160.0f;
  float currentRotation = 0.0f;
  float waitLockBack = 0.5f;
  float removeLockBackTiming = 1.6f;
  float endLockBackTiming = 0.5f;

  // One frame of the look; whether the owner sees the player now.
  bool Move();
  void Locate();
  void Panic();
  bool checkFinish() const { return mode == State::stop; }

 protected:
  void Start() override;

 private:
  void Turn(float degrees);
  float bodyYaw_ = 0.0f;   // the body's facing at rest
  float fieldYaw_ = 0.0f;  // the field of view's, under the body
};

}  // namespace mischief::graffiti
