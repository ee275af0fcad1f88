/*
 * Turns a tween's loop time into an eased progress and places the transform on a straight line
 * with parabolic arcs added to y.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace eng {

Vec3 JumpTween::PointAt(const Vec3& from, const Vec3& to, float height, int jumps, float e) {
  if (e <= 0.0f) return from;
  if (e >= 1.0f) return to;
  Vec3 p = from + (to - from) * e;
  const float along = e * static_cast<float>(std::max(jumps, 1));
  const float f = along - std::floor(along);  // where in the current arc
  // 4f(1 - f) peaks at 1 when f is 0.5: with 2 jumps and e at 0.25, p is lifted by the full
  // height.
  p.y += 4.0f * height * f * (1.0f - f);
  return p;
}

void JumpTween::OnStart() {
  if (Transform* t = target.Get()) start = t->position();
  if (relative) end = start + end;
}

void JumpTween::Render(int loopIndex, double local) {
  Transform* t = target.Get();
  if (!t) return;
  float u = duration > 0.0 ? static_cast<float>(local / duration) : 1.0f;
  if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) u = 1.0f - u;
  t->SetPosition(PointAt(start, end, height, jumps, Evaluate(ease, u)));
}

}  // namespace eng
