/*
 * Moves a camera transform toward one of two poses, with mode choosing which. Update passes the
 * pose to StepToward, which covers a fraction of the remaining way each frame.
 */
#include "game/toolkit/GameCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace mischief {

namespace {
constexpr float ARRIVAL = 0.1f;

// Distance of two Euler triples, each axis the short way round, so 359.95 and 0 are close.
float EulerDistance(const eng::Vec3& a, const eng::Vec3& b) {
  return glm::length(
      eng::Vec3(eng::DeltaAngle(a.x, b.x), eng::DeltaAngle(a.y, b.y), eng::DeltaAngle(a.z, b.z)));
}
}  // namespace

void GameCamera::Start() {
  if (!trans) trans = eng::Ref<eng::Transform>(&transform());
  mode = MODE_IDLE;
}

bool GameCamera::StepToward(const eng::Vec3& pos, const eng::Vec3& rot, float speed) {
  eng::Transform& t = *trans;
  // Clamped so a long frame lands on the pose and not past it: 0.5 s at speed 3 gives 1, not 1.5.
  const float f = std::clamp(eng::Time::DeltaTime() * speed, 0.0f, 1.0f);
  t.SetPosition(glm::mix(t.position(), pos, f));
  t.SetRotation(glm::slerp(t.rotation(), eng::Euler(rot), f));
  // The goal also goes through a quaternion, so both angle triples are in the same Euler form.
  return glm::length(t.position() - pos) < ARRIVAL &&
         EulerDistance(t.eulerAngles(), eng::ToEuler(eng::Euler(rot))) < ARRIVAL;
}

void GameCamera::Update() {
  if (!trans) return;
  if (mode == MODE_TO_GAME) {
    if (StepToward(GamePos, GameRot, GameMoveSpeed)) {
      trans->SetPosition(GamePos);
      trans->SetEulerAngles(GameRot);
      mode = MODE_ARRIVED;
    }
  } else if (mode == MODE_TO_CLEAR) {
    // The result is ignored, so this mode keeps easing.
    StepToward(ClearPos, ClearRot, ClearMoveSpeed);
  }
}

}  // namespace mischief
