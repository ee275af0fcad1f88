#include "game/minigames/throw/ThrowTarget.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace mischief::throwprank {

void ThrowTarget::Start() {
  if (!trans) trans = &transform();
  if (anim) anim->SetBool("IdleWalk", true);
  walking_ = true;
  StartCoroutine(Walk());
}

eng::Coroutine ThrowTarget::Walk() {
  while (walking_ && trans && walkPoint1 && walkPoint2) {
    for (int leg = 0; leg < 2 && walking_; ++leg) {
      eng::Transform& point = leg == 0 ? *walkPoint1 : *walkPoint2;
      eng::Transform& next = leg == 0 ? *walkPoint2 : *walkPoint1;
      const eng::Vec3 from = trans->position();
      const eng::Vec3 to = point.position();
      for (float t = 0.0f; walking_ && t < speed;) {
        co_await eng::NextFrame{};
        if (!walking_ || !trans) co_return;
        t += world().clock.DeltaTime();
        trans->SetPosition(from + (to - from) * std::min(t / speed, 1.0f));
      }
      // Face the next point from where the victim stands (not the point's position vector
      // from the world origin, which turns a victim away from its path off the origin).
      eng::Vec3 ahead = next.position() - trans->position();
      ahead.y = 0.0f;
      if (glm::length(ahead) < 1e-4f) continue;
      const eng::Quat q0 = trans->rotation();
      const eng::Quat q1 = eng::LookRotation(glm::normalize(ahead));
      for (float t = 0.0f; walking_ && t < TURN_SECONDS;) {
        co_await eng::NextFrame{};
        if (!walking_ || !trans) co_return;
        t += world().clock.DeltaTime();
        const float k = std::min(t / TURN_SECONDS, 1.0f);
        // Normalised linear interpolation, along the shorter way.
        const eng::Quat b = glm::dot(q0, q1) < 0.0f ? -q1 : q1;
        trans->SetRotation(glm::normalize(q0 * (1.0f - k) + b * k));
      }
    }
  }
}

void ThrowTarget::StickTarget() {
  if (anim) anim->SetBool("Panic", true);
  walking_ = false;
  if (trans) trans->SetRotation(eng::Euler(eng::Vec3(0.0f, 180.0f, 0.0f)));
}

}  // namespace mischief::throwprank
