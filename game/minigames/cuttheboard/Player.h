#pragma once
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/minigames/cuttheboard/Walker.h"

namespace mischief::cuttheboard {

class Door;

// The walking character: what kills it, what throws it, and its walk into the door.
class Player final : public eng::Component, public eng::CollisionListener {
 public:
  static constexpr float WAVE_AFTER = 0.5f;     // at the door
  static constexpr float GOAL_AFTER = 2.0f;     // at the door
  static constexpr float DOOR_RAY_BACK = 0.3f;  // the look back for the door starts behind
  static constexpr float DOOR_RAY_LIFT = 0.1f;
  static constexpr float DOOR_RAY_LENGTH = 8.0f;

  eng::Ref<eng::Animator> _animator;
  eng::Ref<Walker> _selfWalker;
  eng::Color _firedColor{0.15f, 0.12f, 0.1f, 1.0f};
  eng::Color _firedEmissionColor{0.9f, 0.3f, 0.05f, 1.0f};
  std::vector<eng::Ref<eng::MeshRenderer>> _renderer;
  eng::Ref<eng::ParticleSystem> _blood;
  eng::Ref<eng::Collider> _collider;
  eng::Vec3 frontEuler{0.0f, 180.0f, 0.0f};
  eng::Ref<eng::Transform> _transform;
  eng::Ref<eng::Rigidbody> _rb;
  eng::Subject<eng::Unit> _goalSbj, _reachDoorSbj;
  eng::ReactiveProperty<bool> IsDead{false};

  eng::Observable<eng::Unit> OnGoal() const { return _goalSbj; }
  eng::Observable<eng::Unit> OnReachDoor() const { return _reachDoorSbj; }
  eng::Observable<eng::Unit> OnDead() const;
  eng::Observable<eng::Unit> OnLanded() const;
  eng::Collider* Collider() const { return _collider.Get(); }

  // Walks into the door and waves; a dead character goes nowhere.
  void Goal(Door& door);
  void TurnToDoor();
  void Die();
  bool AtDoor() const { return atDoor_; }

  void OnTriggerEnter(eng::Collider& other) override;
  void OnCollisionEnter(const eng::Collision& c) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // True when the contact was one of the hazards (or a spring).
  bool React(eng::GameObject& other);
  void Burn();
  void Bleed();

  eng::Ref<Door> door_;
  float goalStartX_ = 0.0f;
  bool walkingIn_ = false;
  bool atDoor_ = false;
};

}  // namespace mischief::cuttheboard
