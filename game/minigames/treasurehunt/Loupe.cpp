/*
 * Turns the glass along the camera's line of sight, aims the lens camera the same way, then
 * searches along detectPoint. Face runs before Detect so that the cast follows this frame's
 * facing, and in LateUpdate so that it follows this frame's drag.
 */
#include "game/minigames/treasurehunt/Loupe.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/treasurehunt/TreasureItem.h"

namespace mischief::treasurehunt {

void Loupe::LateUpdate() {
  Face();
  if (detecting) Detect();
}

void Loupe::Face() {
  const eng::Camera* cam = view.Get();
  if (!cam) return;
  const eng::Vec3 from = cam->transform().position();
  const eng::Vec3 at = transform().position();
  const eng::Vec3 along = at - from;
  const float distance = glm::length(along);
  // With the glass on the eye there is no direction to divide out, so the last facing stays.
  if (distance < 1e-4f) return;
  const eng::Quat facing = eng::LookRotation(along / distance, cam->transform().up());
  transform().SetRotation(facing);
  if (eng::Camera* lens = lensCamera.Get()) {
    // From the eye, through the lens centre, narrower by the magnification.
    lens->transform().SetPosition(from);
    lens->transform().SetRotation(facing);
    // The lens's visual angle over the magnification: radius 0.1 at distance 1 spans 11.4 degrees,
    // so 1.8 gives about 6.3.
    lens->fieldOfView =
        2.0f * glm::degrees(std::atan(lensRadius / distance)) / std::max(1.0f, magnification);
  }
}

void Loupe::Detect() {
  const eng::Transform* p = detectPoint.Get();
  if (!p) return;
  eng::RaycastHit hit;
  const eng::Ray ray{p->position(), p->rotation() * eng::VEC3_FORWARD};
  if (!eng::Physics::SphereCast(ray, DETECT_RADIUS, hit, DETECT_DISTANCE, layerMask,
                                eng::QueryTriggerInteraction::Collide))
    return;
  eng::GameObject* go = hit.gameObject();
  if (TreasureItem* item = go ? go->GetComponentInParent<TreasureItem>() : nullptr)
    item->Detected();
}

}  // namespace mischief::treasurehunt
