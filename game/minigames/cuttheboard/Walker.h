#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/CollisionListener.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace mischief::cuttheboard {

// Walks its object along its forward axis on its own, turning round at walls and at steps too
// high to climb. The object carries a dynamic body; the walker moves it after everything else
// each frame, with a small lift that carries it over plank seams (gravity pulls it back).
class Walker final : public eng::Component, public eng::CollisionListener {
 public:
  static constexpr float WALK_SPEED = 1.1f;       // m/s along forward
  static constexpr float LIFT_SPEED = 0.3f;       // m/s upwards while walking
  static constexpr float FLOOR_ANGLE = 20.0f;     // degrees: a contact this close to up is floor
  static constexpr float STEP_RAY_LIFT = 0.1f;    // above the contact point
  static constexpr float STEP_RAY_LENGTH = 0.4f;  // ahead of the walker
  static constexpr float WALK_FADE = 0.5f;        // into "Walking"

  eng::Ref<eng::Transform> ignoreHeightBorder;  // its height is the floor level for contacts
  eng::Ref<eng::Animator> _animator;
  eng::Ref<eng::Transform> _transform;
  eng::Vec3 _currentEuler{0.0f};
  eng::Vec3 _currentPosition{0.0f};
  bool IsWalking = true;
  bool Advance = true;
  bool IsTurnable = true;
  eng::Subject<eng::Unit> _landingSbj;

  eng::Observable<eng::Unit> OnLanding() const { return _landingSbj; }
  void Walk();
  void Stop();
  // Turns round when `p` lies behind; true when it turned.
  bool TurnToTarget(const eng::Vec3& p);
  // The contact rule: whether a contact with an object tagged `tag` at `point`, of normal `n`
  // (x and y), turns the walker whose up axis is `up`; turns it if so.
  bool TurnHalfOnCollisionIfNeed(const std::string& tag, eng::Vec2 up, eng::Vec2 n,
                                 const eng::Vec3& point);
  // Whether a contact normal counts as floor for a walker of this up axis.
  static bool IsFloorLike(eng::Vec2 up, eng::Vec2 n);
  float Forward() const;  // +1 facing right, -1 facing left

  void OnCollisionEnter(const eng::Collision& c) override { OnContact(c); }
  void OnCollisionStay(const eng::Collision& c) override { OnContact(c); }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void OnContact(const eng::Collision& c);
  void TurnHalf();
  float BorderY() const;
};

}  // namespace mischief::cuttheboard
