/*
 * Moves the walker forward in LateUpdate and turns it round on contacts. OnContact reads the first
 * contact of a collision, signals a landing if it is floor at or below the border height, then
 * lets TurnHalfOnCollisionIfNeed decide on a turn. Turns add 180 degrees to _currentEuler, and the
 * sign of forward.x serves as the direction.
 */
#include "game/minigames/cuttheboard/Walker.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "game/toolkit/FixedLayers.h"

namespace mischief::cuttheboard {

using eng::Vec2;
using eng::Vec3;

void Walker::Awake() {
  _transform = &transform();
  _currentEuler = eng::ToEuler(transform().rotation());
  _currentPosition = transform().position();
}

float Walker::Forward() const {
  return transform().forward().x >= 0.0f ? 1.0f : -1.0f;
}

float Walker::BorderY() const {
  return ignoreHeightBorder ? ignoreHeightBorder->position().y : transform().position().y;
}

void Walker::LateUpdate() {
  if (!IsWalking || !Advance) return;
  const float dt = eng::Time::DeltaTime();
  Vec3 p = transform().position();
  p.x += transform().forward().x * dt * WALK_SPEED;
  p.y += dt * LIFT_SPEED;
  transform().SetPosition(p);
  _currentPosition = p;
}

void Walker::Walk() {
  IsWalking = true;
  if (_animator) _animator->CrossFade("Walking", WALK_FADE);
}

void Walker::Stop() {
  IsWalking = false;
  if (_animator) _animator->Play("Idle");
}

void Walker::TurnHalf() {
  _currentEuler.y += 180.0f;
  transform().SetEulerAngles(_currentEuler);
}

bool Walker::TurnToTarget(const Vec3& p) {
  // Negative only when p lies behind: facing +x at 2 with p at 1 gives 1 * -1. A point level with
  // the walker causes no turn.
  if (transform().forward().x * (p.x - transform().position().x) >= 0.0f) return false;
  TurnHalf();
  return true;
}

// A zero-length vector leaves the angle at 0 and so counts as floor. The clamp keeps rounding from
// taking acos out of its domain.
bool Walker::IsFloorLike(Vec2 up, Vec2 n) {
  float angle = 0.0f;
  if (glm::length(up) > 0.0f && glm::length(n) > 0.0f) {
    const float c = glm::dot(glm::normalize(up), glm::normalize(n));
    angle = glm::degrees(std::acos(std::clamp(c, -1.0f, 1.0f)));
  }
  return angle < FLOOR_ANGLE;
}

bool Walker::TurnHalfOnCollisionIfNeed(const std::string& tag, Vec2 up, Vec2 n, const Vec3& point) {
  const float forward = transform().forward().x;
  // Only a normal pointing against the walk can turn it. After a turn the same wall's normal
  // points along the walk, so continued contact does not turn the walker back.
  if (!IsTurnable || n.x * forward >= 0.0f) return false;
  bool turn = false;
  if (tag == "Lock") {
    turn = true;
  } else if (IsFloorLike(up, n) || point.y <= BorderY()) {
    // At the feet: a step low enough to climb lets the walker on, a wall turns it.
    const Vec3 at = transform().position();
    eng::RaycastHit hit;
    const uint32_t mask =
        eng::Layers::Bit(eng::Layers::DEFAULT) | eng::Layers::Bit(FixedLayers::BOARD);
    // An obstacle that ends less than 0.1 above the contact point passes under the ray and causes
    // no turn.
    turn = eng::Physics::Raycast(Vec3(at.x, point.y + STEP_RAY_LIFT, at.z),
                                 Vec3(forward >= 0.0f ? 1.0f : -1.0f, 0, 0), hit, STEP_RAY_LENGTH,
                                 mask, eng::QueryTriggerInteraction::Ignore);
  } else {
    turn = true;
  }
  if (turn) TurnHalf();
  return turn;
}

void Walker::OnContact(const eng::Collision& c) {
  if (c.contacts.empty() || !c.gameObject) return;
  const Vec3 up3 = transform().up();
  const Vec2 up(up3.x, up3.y);
  const Vec2 n(c.contacts.front().normal.x, c.contacts.front().normal.y);
  const Vec3 point = c.contacts.front().point;
  // Runs for lasting contacts as well, so the landing signal can repeat while the walker stands on
  // floor.
  if (IsFloorLike(up, n) && point.y <= BorderY() + 1e-4f) _landingSbj.OnNext(eng::Unit{});
  TurnHalfOnCollisionIfNeed(c.gameObject->tag, up, n, point);
}

}  // namespace mischief::cuttheboard
