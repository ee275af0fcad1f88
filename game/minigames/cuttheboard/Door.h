#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace mischief::cuttheboard {

// The exit of a level: tells when its target enters it.
class Goal {
 public:
  virtual ~Goal() = default;
  virtual eng::Observable<eng::Unit> ObservableOnGoal() const = 0;
  virtual void SetTarget(eng::Collider* target) = 0;
};

// The exit door: a trigger on its object, and a leaf on `doorAxis` that swings open once.
class Door final : public eng::Component, public eng::CollisionListener, public Goal {
 public:
  eng::Ref<eng::Transform> doorAxis;
  float openDuration = 0.5f;
  eng::Vec3 defaultEuler{0.0f, 0.0f, 0.0f};
  eng::Vec3 openEuler{0.0f, 90.0f, 0.0f};
  eng::Ref<eng::Collider> _target;
  eng::Subject<eng::Unit> GoalSbj;
  bool _isOpen = false;

  eng::Observable<eng::Unit> ObservableOnGoal() const override { return GoalSbj; }
  void SetTarget(eng::Collider* target) override { _target = target; }
  // Swings the leaf open over openDuration; only the first call does anything.
  void Open();
  bool IsOpen() const { return _isOpen; }

  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  void Update() override;

 private:
  double openedAt_ = -1.0;
};

}  // namespace mischief::cuttheboard
