/*
 * Moves one finger within its limits, tints it and sends it home. MoveTo sets the world position,
 * raises local z to its floor and then applies the side limits, which turn the finger around
 * handOrigin in the (x, z) plane. Separately, LateUpdate pulls the object back to fingerTip when
 * the two drift apart.
 */
#include "game/toolkit/FingerDraggable.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace mischief {

namespace {
constexpr float HOME_SECONDS = 0.5f;
constexpr float TIP_SLACK = 0.05f;

// Signed angle in degrees from a to b in the (x, z) plane, counter-clockwise positive with x as
// the first axis and z as the second.
float SignedAngleXZ(eng::Vec2 a, eng::Vec2 b) {
  // For a = (1, 0) and b = (0, 1) the cross is 1 and the dot 0, giving +90 degrees; swapping them
  // gives -90.
  const float cross = a.x * b.y - a.y * b.x;
  const float dot = a.x * b.x + a.y * b.y;
  return glm::degrees(std::atan2(cross, dot));
}
eng::Vec2 DirectionOrZero(eng::Vec2 v) {
  const float len = glm::length(v);
  // Avoids dividing by a near-zero length; a neighbour right above the origin yields no direction.
  return len <= 1e-5f ? eng::Vec2(0.0f) : v / len;
}
}  // namespace

void FingerDraggable::Awake() {
  if (auto* r = gameObject().GetComponent<eng::MeshRenderer>())
    if (r->sharedMaterial()) defaultCol = r->material().color();
}

void FingerDraggable::SetUpConstraint(eng::Transform* origin, eng::Transform* left,
                                      eng::Transform* right) {
  handOrigin = eng::Ref<eng::Transform>(origin);
  constraintLeft = eng::Ref<eng::Transform>(left);
  constraintRight = eng::Ref<eng::Transform>(right);
}

void FingerDraggable::SetOriginalPos() {
  originPos = transform().position();
}

void FingerDraggable::BackToOriginalPos() {
  // The key must be released before the reference is dropped, or it would stay pressed.
  if (currentPressedKey) currentPressedKey->Press(false);
  currentPressedKey.Reset();
  // Needs SetOriginalPos to have run first; until then originPos is the world origin.
  eng::Tweens::Move(transform(), originPos, HOME_SECONDS);
}

void FingerDraggable::MoveTo(const eng::Vec3& position) {
  eng::Transform& t = transform();
  t.SetPosition(position);
  // The floor is in local space, so the local position is read back after the world position is
  // set.
  eng::Vec3 local = t.localPosition();
  if (local.z < limitLowZ) {
    local.z = limitLowZ;
    t.SetLocalPosition(local);
  }
  ApplySideLimits();
}

void FingerDraggable::ApplySideLimits() {
  if (!handOrigin) return;
  eng::Transform& t = transform();
  const eng::Vec3 o = handOrigin->position();
  const eng::Vec3 pos = t.position();
  // Only x and z count here; a finger exactly over the origin gives angle 0 and passes both
  // limits.
  const eng::Vec2 v(pos.x - o.x, pos.z - o.z);
  const float r = glm::length(v);
  // Keeps the distance from the origin and the height, changing only the direction: with the
  // origin at zero, v = (3, 4) and a bound along (0, 1), the finger lands at (0, 5).
  auto placeAlong = [&](const eng::Vec2& bound) {
    const eng::Vec2 dir = DirectionOrZero(bound);
    t.SetPosition(eng::Vec3(o.x + r * dir.x, t.position().y, o.z + r * dir.y));
  };
  if (constraintLeft) {
    const eng::Vec3 lp = constraintLeft->position();
    const eng::Vec2 l(lp.x - o.x, lp.z - o.z);
    // A positive angle means the finger has turned counter-clockwise past its left neighbour.
    if (SignedAngleXZ(l, v) > 0.0f) placeAlong(l);
  }
  if (constraintRight) {
    const eng::Vec3 rp = constraintRight->position();
    const eng::Vec2 rr(rp.x - o.x, rp.z - o.z);
    if (SignedAngleXZ(rr, v) < 0.0f) placeAlong(rr);  // v as it was before the left limit
  }
}

void FingerDraggable::CheckPressCorrectKey(bool correct) {
  if (!correct) {
    SetColor(defaultCol);
    return;
  }
  IFingerKeyboard* keyboard = IFingerKeyboard::Current();
  if (!keyboard) return;
  eng::Color c = keyboard->PressedColor();
  // Only the hue is borrowed, so the finger keeps its own transparency.
  c.a = defaultCol.a;
  SetColor(c);
}

void FingerDraggable::SetColor(const eng::Color& c) {
  if (auto* r = gameObject().GetComponent<eng::MeshRenderer>())
    if (r->sharedMaterial()) r->material().SetColor(c);
}

void FingerDraggable::LateUpdate() {
  if (!fingerTip) return;
  // Drift up to 0.05 is tolerated; beyond that the object snaps to the tip.
  if (glm::length(transform().position() - fingerTip->position()) > TIP_SLACK)
    transform().SetPosition(fingerTip->position());
}

}  // namespace mischief
