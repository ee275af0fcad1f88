#include "game/toolkit/Hose.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace mischief {

namespace {
// A quadratic curve that leaves the outlet straight down and droops in the middle.
eng::Vec3 CurvePoint(const eng::Vec3& a, const eng::Vec3& b, float sag, float t) {
  const eng::Vec3 mid = (a + b) * 0.5f - eng::Vec3(0.0f, sag, 0.0f);
  const eng::Vec3 c = eng::Vec3(a.x, mid.y, a.z) * 0.5f + mid * 0.5f;
  const float u = 1.0f - t;
  return a * (u * u) + c * (2.0f * u * t) + b * (t * t);
}
}  // namespace

void Hose::SetColor(const eng::Color& c) {
  for (const auto& s : segments)
    if (s)
      if (auto* r = s->gameObject().GetComponent<eng::MeshRenderer>()) r->material().SetColor(c);
}

void Hose::LateUpdate() {
  if (!from || !to || segments.empty()) return;
  const eng::Vec3 a = from->position();
  const eng::Vec3 b = to->position();
  // The droop shrinks as the hose is pulled taut.
  const float length = glm::length(b - a);
  const float droop = sag / (1.0f + length);
  const size_t n = segments.size();
  for (size_t i = 0; i < n; ++i) {
    eng::Transform* s = segments[i].Get();
    if (!s) continue;
    const eng::Vec3 p0 = CurvePoint(a, b, droop, float(i) / float(n));
    const eng::Vec3 p1 = CurvePoint(a, b, droop, float(i + 1) / float(n));
    const eng::Vec3 d = p1 - p0;
    const float len = glm::length(d);
    s->SetPosition((p0 + p1) * 0.5f);
    if (len > 1e-5f) s->SetRotation(eng::FromToRotation(eng::VEC3_UP, d / len));
    // A little longer than the gap so the joints between segments stay closed.
    s->SetLocalScale(eng::Vec3(radius * 2.0f, len + radius, radius * 2.0f));
  }
}

}  // namespace mischief
