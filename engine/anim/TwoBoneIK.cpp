#include "engine/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace eng {

namespace {
// Rotates a bone in world space so the direction `from` turns into `to`.
void Aim(Transform& bone, const Vec3& from, const Vec3& to, float weight) {
  if (glm::length(from) < 1e-7f || glm::length(to) < 1e-7f) return;
  Quat delta = FromToRotation(from, to);
  if (weight < 1.0f) delta = glm::slerp(QUAT_IDENTITY, delta, weight);
  bone.SetRotation(glm::normalize(delta * bone.rotation()));
}

Vec3 AnyPerpendicular(const Vec3& d) {
  Vec3 p = glm::cross(d, std::abs(d.y) < 0.9f ? VEC3_UP : VEC3_RIGHT);
  return glm::normalize(p);
}
}  // namespace

void SolveTwoBoneIK(Transform& upper, Transform& lower, Transform& end, const Vec3& target,
                    const Vec3& pole, float weight) {
  weight = Clamp01(weight);
  if (weight <= 0.0f) return;
  Vec3 a = upper.position();
  Vec3 b = lower.position();
  Vec3 c = end.position();
  float lab = glm::length(b - a);
  float lbc = glm::length(c - b);
  Vec3 toTarget = target - a;
  float dist = glm::length(toTarget);
  if (lab < 1e-6f || lbc < 1e-6f || dist < 1e-6f) return;
  Vec3 dir = toTarget / dist;
  // Never closer than the arm can fold, never further than it reaches.
  float reach = std::clamp(dist, std::abs(lab - lbc) + 1e-5f, lab + lbc);

  // The bend side: toward the pole, else the side the elbow already sits on.
  Vec3 side = pole - a;
  side -= dir * glm::dot(side, dir);
  if (glm::length(side) < 1e-6f) {
    side = (b - a) - dir * glm::dot(b - a, dir);
    if (glm::length(side) < 1e-6f) side = AnyPerpendicular(dir);
  }
  side = glm::normalize(side);

  // Law of cosines: the shoulder's angle between the reach line and the upper bone.
  float cosA =
      std::clamp((lab * lab + reach * reach - lbc * lbc) / (2.0f * lab * reach), -1.0f, 1.0f);
  float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
  Vec3 elbow = a + dir * (lab * cosA) + side * (lab * sinA);

  Aim(upper, b - a, elbow - a, weight);
  // The upper bone moved the elbow and hand with it: aim the forearm from where they are now.
  Vec3 b2 = lower.position();
  Vec3 c2 = end.position();
  Aim(lower, c2 - b2, target - b2, weight);
}

void TwoBoneIKConstraint::Solve() {
  Transform* u = upper.Get();
  Transform* l = lower.Get();
  Transform* e = end.Get();
  Transform* t = target.Get();
  if (!u || !l || !e || !t) return;
  Vec3 pole = hint ? hint->position() : l->position();
  SolveTwoBoneIK(*u, *l, *e, t->position(), pole, weight);
}

}  // namespace eng
