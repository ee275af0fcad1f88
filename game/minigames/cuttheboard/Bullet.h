#pragma once
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace mischief::cuttheboard {

// A shot: flies along its forward until it meets anything solid other than its shooter (a
// wall, a plank, a body), then bursts and is removed; one that meets nothing is removed past
// MAX_RANGE. Its dead area is the trigger that kills what it reaches.
class Bullet final : public eng::Component, public eng::CollisionListener {
 public:
  static constexpr float MAX_RANGE = 30.0f;
  static constexpr float REMOVE_AFTER_HIT = 0.5f;  // the burst plays out first

  eng::Ref<eng::ParticleSystem> _particle;
  eng::Ref<eng::GameObject> _bullet;  // the visible body
  eng::Ref<eng::Collider> _DeadAreaCollider;
  std::vector<eng::Ref<eng::GameObject>> _shooter;  // passed through
  float speed = 1.0f;
  eng::Ref<eng::Transform> _transform;
  eng::Ref<eng::Rigidbody> _rb;
  bool isDead = false;

  bool IsShooter(const eng::GameObject& o) const;
  void OnTriggerEnter(eng::Collider& other) override;
  float Travelled() const { return travelled_; }

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  void Spend();
  float travelled_ = 0.0f;
  bool hit_ = false;
};

}  // namespace mischief::cuttheboard
