/*
 * Shows the washing on the target itself: the dirt fades with the rinsed share, the dirty and
 * clean effects take turns, and the body moves. Update owns the body's rotation while wash_ is
 * set, so whatever ends the wiggle also sets the body upright.
 */
#include "game/minigames/washing/WashingTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace mischief::washing {

void WashingTarget::Wash(bool washing) {
  wash_ = washing;
  if (!washing && body) body->SetLocalEulerAngles(eng::Vec3(0.0f));
}

void WashingTarget::WashDirt(float progress) {
  // Half of 0.7 rinsed (0.35) gives alpha 0.5. From 0.7 on it is clamped to 0 and the renderers
  // are switched off below.
  topAlpha_ = std::clamp(1.0f - progress / DIRT_GONE_AT, 0.0f, 1.0f);
  for (const auto& r : dirtyParts) {
    eng::MeshRenderer* part = r.Get();
    if (!part) continue;
    eng::Material& m = part->material();
    m.SetFloat("_TopAlpha", topAlpha_);
    eng::Color c = m.color();
    c.a = topAlpha_;
    m.SetColor(c);
    part->SetEnabled(topAlpha_ > 0.0f);
  }
}

void WashingTarget::DirtyEffect() {
  if (cleanEffect) cleanEffect->Stop();
  if (dirtyEffect) dirtyEffect->Play();
}

void WashingTarget::CleanEffect() {
  if (dirtyEffect) dirtyEffect->Stop();
  if (cleanEffect) cleanEffect->Play();
}

void WashingTarget::StopEffect() {
  if (dirtyEffect) dirtyEffect->Stop();
  if (cleanEffect) cleanEffect->Stop();
}

void WashingTarget::Celebrate() {
  // Cleared first, or Update would tilt the body again during the hop. The second tween returns it
  // to the position read before the first one began.
  wash_ = false;
  eng::Transform* b = body.Get();
  if (!b) return;
  b->SetLocalEulerAngles(eng::Vec3(0.0f));
  const eng::Vec3 at = b->localPosition();
  eng::Tweens::MoveLocal(*b, at + eng::Vec3(0.0f, HOP_HEIGHT, 0.0f), 0.25f)
      .OnComplete([ref = eng::Ref<eng::Transform>(b), at] {
        if (ref) eng::Tweens::MoveLocal(*ref, at, 0.25f);
      });
}

void WashingTarget::Update() {
  if (!wash_ || !body) return;
  t_ += world().clock.DeltaTime();
  body->SetLocalEulerAngles(eng::Vec3(0.0f, 0.0f, WIGGLE_DEGREES * std::sin(WIGGLE_RATE * t_)));
}

}  // namespace mischief::washing
