/*
 * Moves a collected item like a damped point on a soft link. Outside code sets constraintPoint and
 * calls UpdateTransform, then SetRotation, which reads the position just computed; Update only
 * stiffens the pull after GetOwn. PlayDirtyEffect ends it by leaving a stain and hiding the item.
 */
#include "game/minigames/harassmentrun/HarassmentItem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"
#include "game/content/MeshPart.h"

namespace mischief::harassmentrun {

void HarassmentItem::Start() {
  // Equal positions mean zero inertia on the first step.
  currentPos = oldPos = transform().position();
}

void HarassmentItem::GetOwn() {
  IsGet = true;
}

void HarassmentItem::Update() {
  // From 0.2 the pull reaches its full 1.0 after about 1.14 s.
  if (IsGet) lifeTimeSpeed = std::min(1.0f, lifeTimeSpeed + 0.7f * world().DeltaTime());
}

void HarassmentItem::UpdateTransform() {
  const eng::Vec3 inertia = (currentPos - oldPos) * friction;
  oldPos = currentPos;
  currentPos += inertia;
  const eng::Vec3 d = constraintPoint - currentPos;
  // Only the sideways gap sets the stiffness: 0.02 is held at 0.3, 0.1 gives 0.5, and 0.2 or more
  // gives 1.
  const float k = std::clamp(std::abs(d.x) * 5.0f, 0.3f, 1.0f);
  currentPos.x += d.x * constraintForce * k * lifeTimeSpeed;
  currentPos.y += d.y * constraintForce * k * lifeTimeSpeed;
  currentPos.z += lifeTimeSpeed * d.z;
  transform().SetPosition(currentPos);
}

void HarassmentItem::SetRotation(const eng::Vec3& parentPos) {
  const eng::Vec3 up = currentPos - parentPos;
  // Normalising a near-zero vector would give a meaningless direction, so the old rotation stays.
  if (glm::length(up) < 1e-4f) return;
  transform().SetRotation(eng::LookRotation(eng::Vec3(0, 0, 1), glm::normalize(up)));
}

void HarassmentItem::PlayDirtyEffect(eng::Transform* surface) {
  eng::Random& random = eng::Random::Global();
  const eng::Vec3 u(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                    random.Range(-1.0f, 1.0f));
  const eng::Vec3 at = transform().position() + u * 0.3f * random.Value();
  eng::GameObject& splat = eng::GameObject::Create("Dirt", surface);
  splat.transform().SetPosition(at);
  AddPart(splat.transform(), "Blob", Shapes::Sphere(0.16f, 10, 6), dirt,
          {eng::Vec3(0), eng::Vec3(0), eng::Vec3(1.0f, 1.0f, 0.35f)});
  splat.transform().SetLocalScale(eng::Vec3(0.1f));
  eng::Tweens::Scale(splat.transform(), 1.0f, 0.25f).SetEase(eng::Ease::OutBack).SetLink(splat);
  gameObject().SetActive(false);
}

}  // namespace mischief::harassmentrun
