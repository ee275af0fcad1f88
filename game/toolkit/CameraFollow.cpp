/*
 * Start measures the offset once, and the later steps add it to the target's position to find
 * where the camera belongs.
 */
#include "game/toolkit/CameraFollow.h"

#include <algorithm>

#include "game/toolkit/RunningGame.h"

namespace mischief {

void CameraFollow::Start() {
  if (target) offsetToTarget = transform().position() - target->position();
}

void CameraFollow::InitFirstPosition() {
  if (target) transform().SetPosition(target->position() + offsetToTarget);
  isLock_axisX = true;
  isLock = false;
}

void CameraFollow::LateUpdate() {
  if (isLock || !target) return;
  if (RunningGame::IsIn(RunningGame::WIN) || RunningGame::IsIn(RunningGame::TRANSITION)) return;
  const eng::Vec3 goal = target->position() + offsetToTarget;
  eng::Transform& t = transform();
  if (isLock_axisX) {
    t.SetPosition(eng::Vec3(t.position().x, goal.y, goal.z));
  } else {
    // With a gap of 10 and speed 0.03 the camera moves 0.3, then 0.291; the clamp keeps it from
    // overshooting.
    t.SetPosition(t.position() + std::clamp(cameraFollowSpeed, 0.0f, 1.0f) * (goal - t.position()));
  }
}

}  // namespace mischief
