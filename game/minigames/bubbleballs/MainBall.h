#pragma once
#include <memory>

#include "engine/fx/ParticleSystem.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Subject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief::bubbleballs {

// One ball. Inactive it hangs frozen (kinematic, grey); active it falls, loses 40 % of its speed
// at every bounce and reports its position whenever it has moved a little; an inactive ball an
// active one touches becomes active. Counted once in the goal.
class MainBall final : public eng::Component, public eng::CollisionListener {
 public:
  static constexpr float REPORT_DISTANCE = 0.01f;
  static constexpr float BOUNCE_KEEP = 0.6f;

  bool _defaultActiveState = true;
  eng::Ref<eng::MeshRenderer> _renderer;
  std::shared_ptr<eng::Material> _activeMaterial;
  eng::Ref<eng::Rigidbody> _rb;
  eng::Vec3 lastVelocity{0.0f};
  eng::Ref<eng::ParticleSystem> activateEffect;  // optional: played when woken by a ball

  eng::Subject<eng::Vec3>& BallPosition() { return _ballPosition; }
  bool IsAlreadyCounted() const { return _isAlreadyCounted; }
  bool IsActivated() const { return _isActivated; }
  void SetAlreadyCounted();
  void SetActivated(bool active);
  void SetDeactiveMaterial(std::shared_ptr<eng::Material> material);

  void OnCollisionEnter(const eng::Collision& collision) override;

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void _InitActiveState();
  void Apply();
  eng::Vec3 _prevPos{0.0f};
  eng::Subject<eng::Vec3> _ballPosition;
  bool _isAlreadyCounted = false;
  bool _isActivated = false;
  bool initialised_ = false;
  std::shared_ptr<eng::Material> _deactiveMaterial;
};

}  // namespace mischief::bubbleballs
