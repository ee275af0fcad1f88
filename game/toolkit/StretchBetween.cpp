#include "game/toolkit/StretchBetween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace mischief {

namespace {
constexpr float TINY = 1e-5f;

// The height of a parabola over a chord `gap` whose arc is `length` long (the usual
// small-bow approximation, capped so that a slack cable over a short gap stays in reach).
float BowHeight(float gap, float length) {
  if (length <= gap || gap < TINY) return length > gap ? length * 0.5f : 0.0f;
  return std::min(std::sqrt(3.0f * gap * (length - gap) / 8.0f), length * 0.5f);
}
}  // namespace

eng::Vec3 StretchBetween::PointAt(float t) const {
  if (!from || !to) return eng::Vec3(0.0f);
  const eng::Vec3 a = from->position() + offset;
  const eng::Vec3 b = to->position() + offset;
  const eng::Vec3 chord = b - a;
  const float gap = glm::length(chord);
  const float h = BowHeight(gap, length);
  if (h <= 0.0f) return a + chord * t;
  // Sideways in the plane across `up`; for a chord along `up` any side across it will do.
  eng::Vec3 across = glm::cross(up, gap > TINY ? chord / gap : eng::VEC3_FORWARD);
  if (glm::length(across) < TINY) across = glm::cross(up, eng::VEC3_RIGHT);
  across = glm::normalize(across) * (side < 0.0f ? -1.0f : 1.0f);
  return a + chord * t + across * (h * 4.0f * t * (1.0f - t));
}

void StretchBetween::Lay() {
  if (!from || !to || pieces.empty()) return;
  const size_t n = pieces.size();
  eng::Vec3 p0 = PointAt(0.0f);
  for (size_t i = 0; i < n; ++i) {
    const eng::Vec3 p1 = PointAt(float(i + 1) / float(n));
    eng::Transform* piece = pieces[i].Get();
    const eng::Vec3 d = p1 - p0;
    const float len = glm::length(d);
    if (piece) {
      piece->SetPosition((p0 + p1) * 0.5f);
      if (len > TINY) {
        const eng::Vec3 dir = d / len;
        const eng::Vec3 across = up - glm::dot(up, dir) * dir;
        piece->SetRotation(glm::length(across) > TINY
                               ? eng::LookRotation(glm::normalize(across), dir)
                               : eng::FromToRotation(eng::VEC3_UP, dir));
      }
      // Pieces of a bent body overlap by half their thickness so that the joints stay closed.
      const float joint = n > 1 ? std::min(thickness.x, thickness.y) * 0.5f : 0.0f;
      piece->SetLocalScale(eng::Vec3(thickness.x, len + joint, thickness.y));
    }
    p0 = p1;
  }
}

void StretchBetween::SetColor(const eng::Color& colour) {
  for (const auto& p : pieces)
    if (p)
      if (auto* r = p->gameObject().GetComponent<eng::MeshRenderer>())
        r->material().SetColor(colour);
}

}  // namespace mischief
