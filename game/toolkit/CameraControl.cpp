#include "game/toolkit/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace mischief {

void CameraControl::Awake() {
  trans = eng::Ref<eng::Transform>(&transform());
}

void CameraControl::Start() {
  trans = eng::Ref<eng::Transform>(&transform());
  bMove = false;
  currentSetNum = 0;
}

void CameraControl::MoveStart(int num) {
  if (num < 0 || num >= static_cast<int>(cameraSet.size())) return;
  currentSetNum = num;
  toTarget = false;
  bMove = true;
}

void CameraControl::MoveToTarget(eng::Transform& target, int num) {
  if (num < 0 || num >= static_cast<int>(cameraSet.size())) return;
  TargetTrans = eng::Ref<eng::Transform>(&target);
  currentSetNum = num;
  toTarget = true;
  bMove = true;
}

CameraControl::CameraSet CameraControl::ViewAt(eng::Vec3 position, eng::Vec3 lookAt,
                                               float moveSpeed) {
  return {position, eng::ToEuler(eng::LookRotation(lookAt - position)), moveSpeed};
}

void CameraControl::Update() {
  if (!bMove || !trans) return;
  if (toTarget && !TargetTrans) {  // the target is gone: nothing to be relative to
    bMove = toTarget = false;
    return;
  }
  const CameraSet& s = cameraSet[static_cast<size_t>(currentSetNum)];
  const float k = std::clamp(world().clock.DeltaTime() * s.MoveSpeed, 0.0f, 1.0f);
  const eng::Vec3 goal = toTarget ? s.Pos + TargetTrans->position() : s.Pos;
  const eng::Quat goalRot = eng::Euler(s.Rot);
  eng::Transform& t = *trans;
  t.SetPosition(glm::mix(t.position(), goal, k));
  t.SetRotation(glm::normalize(glm::slerp(t.rotation(), goalRot, k)));
  // The angle between the two rotations, not their Euler angles: the same rotation has more
  // than one set of angles (and a view given with negative angles would never seem reached).
  const eng::Quat d = glm::inverse(t.rotation()) * goalRot;
  const float sinHalf = std::min(1.0f, glm::length(eng::Vec3(d.x, d.y, d.z)));
  const float degrees = 2.0f * std::asin(sinHalf) * 180.0f / 3.14159265f;
  if (glm::length(t.position() - goal) < ARRIVED && degrees < ARRIVED) {
    t.SetPositionAndRotation(goal, goalRot);
    bMove = false;
    toTarget = false;
  }
}

}  // namespace mischief
