/*
 * Keeps a target height that TargetPositionY lowers, and eases the camera's y towards it after the
 * frame's updates; x and z stay as they are.
 */
#include "game/minigames/bubbleballs/FollowingCamera.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace mischief::bubbleballs {

void FollowingCamera::InitTargetPositionY(float y) {
  MoveToTargetImmidately(y);
  _maxTargetPosY = y;
}

void FollowingCamera::TargetPositionY(float y) {
  // With a target of 3 and a limit of 0.5, a ball at 2 gives 2 and one at -1 gives 0.5.
  if (y < _maxTargetPosY) _maxTargetPosY = std::max(_bottomLimit, y);
}

void FollowingCamera::MoveToTargetImmidately(float y) {
  if (!_camera) return;
  eng::Transform& t = _camera->transform();
  const eng::Vec3 p = t.position();
  t.SetPosition(eng::Vec3(p.x, y, p.z));
}

void FollowingCamera::MoveToTarget(float y) {
  if (!_camera) return;
  eng::Transform& t = _camera->transform();
  const eng::Vec3 p = t.position();
  // The clamp stops a long frame from overshooting: 1 s would give 1.5, but 1 lands exactly on y.
  const float k = std::clamp(eng::Time::DeltaTime() * FOLLOW_RATE, 0.0f, 1.0f);
  t.SetPosition(eng::Vec3(p.x, p.y + (y - p.y) * k, p.z));
}

void FollowingCamera::LateUpdate() {
  if (!_camera) return;
  const float d = _maxTargetPosY - _camera->transform().position().y;
  if (d * d > 0.0001f) MoveToTarget(_maxTargetPosY);
}

}  // namespace mischief::bubbleballs
