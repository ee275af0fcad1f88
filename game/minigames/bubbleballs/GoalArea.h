#pragma once
#include <functional>

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"

namespace mischief::bubbleballs {

// The goal: a trigger volume; every ball entering it for the first time is counted.
class GoalArea final : public eng::Component, public eng::CollisionListener {
 public:
  std::function<void()> _onHitBallNotCounted;
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void Start() override;
};

}  // namespace mischief::bubbleballs
