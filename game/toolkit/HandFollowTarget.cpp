/*
 * Keeps an object at its starting offset from a target and tilts it by the direction of the coming
 * move.
 */
#include "game/toolkit/HandFollowTarget.h"

#include <algorithm>
#include <cmath>

namespace mischief {

namespace {
float LerpAngle(float a, float b, float t) {
  // fmod keeps the sign, so both corrections are needed: from 350 to 10 gives -340, then 20, and
  // the turn passes through 360.
  float d = std::fmod(b - a, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d > 180.0f) d -= 360.0f;
  return a + d * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

eng::Vec3 LerpAngles(const eng::Vec3& current, const eng::Vec3& goal, float t) {
  return {LerpAngle(current.x, goal.x, t), LerpAngle(current.y, goal.y, t),
          LerpAngle(current.z, goal.z, t)};
}

void HandFollowTarget::Start() {
  if (target) offsetToTarget = transform().position() - target->position();
  cacheY = transform().position().y;
}

void HandFollowTarget::LateUpdate() {
  if (!target) return;
  eng::Transform& t = transform();
  // This is still last frame's place; the tilt is worked out from it before SetPosition closes the
  // gap.
  const eng::Vec3 pos = t.position();
  cacheX = target->position().x + offsetToTarget.x;
  isMovingLeft = pos.x > cacheX;
  isMovingDown = pos.y < cacheY;
  const eng::Vec3 current = t.localEulerAngles();
  const eng::Vec3 goal(isMovingDown ? -15.0f : -5.0f, current.y,
                       pos.x == cacheX ? 0.0f : (isMovingLeft ? 20.0f : -20.0f));
  t.SetLocalEulerAngles(LerpAngles(current, goal, speedRotateTheHand));
  cacheY = pos.y;
  t.SetPosition(target->position() + offsetToTarget);
}

}  // namespace mischief
