#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::cuttheboard {

enum class AnimalMotion { Idle, Chase, Biting, Dead };

// Falls over: blends a model's local pose to a lying one over `seconds`, from when it starts.
struct DyingMotion {
  eng::Ref<eng::Transform> model;
  eng::Vec3 fromPosition{0.0f}, toPosition{0.0f}, fromEuler{0.0f}, toEuler{0.0f, 0.0f, 90.0f};
  double startedAt = -1.0;
  float seconds = 1.0f;
  void Start(eng::Transform* m, const eng::Vec3& position, const eng::Vec3& euler, float s);
  void Step();
};

// Tints renderers as burnt.
void BurnRenderers(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers,
                   const eng::Color& color, const eng::Color& emission);

// A dog: charges along its forward at whoever it sees (the character or a gunman), turning
// round when they are behind it, and stops when it loses sight of them; bites what it reaches.
class Animal final : public eng::Component, public eng::CollisionListener {
 public:
  float speed = 2.0f;
  eng::Ref<eng::Animator> _animator;
  eng::Ref<eng::Collider> _DeadAreaCollider;
  eng::Vec3 _enemyRayOffset{0.0f, 0.2f, 0.0f};
  eng::Color _firedColor{0.15f, 0.12f, 0.1f, 1.0f};
  eng::Color _firedEmissionColor{0.9f, 0.3f, 0.05f, 1.0f};
  std::vector<eng::Ref<eng::MeshRenderer>> _renderer;
  eng::Vec3 _deadPosition{0.0f};
  eng::Vec3 _deadRotation{0.0f, 0.0f, 90.0f};
  float dyingSpeed = 1.0f;
  eng::Ref<eng::Transform> modelTransform;
  eng::Ref<eng::Collider> _mainCollider;
  eng::Ref<eng::ParticleSystem> _bloodEff;
  eng::Ref<eng::Transform> _transform;
  bool _isChasingPrev = false, _isChasing = false, _isBiting = false, _isDead = false;
  AnimalMotion _prevMotion = AnimalMotion::Idle, _motion = AnimalMotion::Idle;
  float time = 0.0f;
  eng::Ref<eng::Rigidbody> _rb;
  // Hazards chase by default: a dog that only stood still would be no threat.
  bool chasingTirrger = true;

  AnimalMotion Motion() const { return _motion; }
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
  void OnContact(eng::GameObject& other);
  bool sighting_ = false;
  int sightWait_ = 1;
  DyingMotion dying_;
};

}  // namespace mischief::cuttheboard
