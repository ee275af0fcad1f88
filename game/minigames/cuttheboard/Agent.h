#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/minigames/cuttheboard/Animal.h"

namespace mischief::cuttheboard {

enum class AgentMotion { Idle, Fire, Dead };

// A gunman: looks both ways along its right axis and, the first time it sees the character
// with nothing between, turns to it and fires one shot.
class Agent final : public eng::Component, public eng::CollisionListener {
 public:
  float speed = 4.0f;  // of its shot
  eng::Ref<eng::Animator> _animator;
  eng::Vec3 _enemyRayOffset{0.0f, 0.2f, 0.0f};
  eng::Color _firedColor{0.15f, 0.12f, 0.1f, 1.0f};
  eng::Color _firedEmissionColor{0.9f, 0.3f, 0.05f, 1.0f};
  std::vector<eng::Ref<eng::MeshRenderer>> _renderer;
  eng::Vec3 _deadPosition{0.0f};
  eng::Vec3 _deadRotation{0.0f, 0.0f, 90.0f};
  float dyingSpeed = 1.0f;
  eng::Ref<eng::Transform> modelTransform;
  eng::Ref<eng::Collider> _mainCollider;
  eng::Template _bulletPref;
  eng::Ref<eng::ParticleSystem> _bloodEff;
  AgentMotion _prevMotion = AgentMotion::Idle, _motion = AgentMotion::Idle;
  bool _isDead = false;
  eng::Ref<eng::GameObject> _bulletInstance;
  // Every threat watches by default (a level may turn one off).
  bool chasingTirrger = true;

  AgentMotion Motion() const { return _motion; }
  bool IsDead() const { return _isDead; }
  void Die();

  void OnTriggerEnter(eng::Collider& other) override { OnContact(other.gameObject()); }
  void OnCollisionEnter(const eng::Collision& c) override;

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void Sight();
  void Fire();
  void OnContact(eng::GameObject& other);
  bool IsOwnShot(const eng::GameObject& o) const;
  bool sighting_ = false;
  int sightWait_ = 1;
  DyingMotion dying_;
};

}  // namespace mischief::cuttheboard
