#pragma once
#include <functional>
#include <type_traits>

#include "engine/scene/Math.h"
#include "engine/tween/TweenCore.h"

namespace eng {

namespace tween_detail {
// Exact at both ends, so a finished tween sits exactly on its end value.
template <class T>
T Interpolate(const T& a, const T& b, float t) {
  if (t == 0.0f) return a;
  if (t == 1.0f) return b;
  if constexpr (std::is_same_v<T, Quat>) {
    Quat to = glm::dot(a, b) < 0.0f ? -b : b;  // the shortest way round
    return glm::slerp(a, to, t);
  } else {
    return a + (b - a) * t;
  }
}
}  // namespace tween_detail

// A tween of one value read and written through a getter/setter pair (float, Vec2, Vec3, Vec4 /
// Color, Quat). The start value is read when the tween starts, after its delay.
template <class T>
class ValueTween final : public TweenCore {
 public:
  std::function<T()> getter;
  std::function<void(const T&)> setter;
  T start{};
  T end{};
  // Euler angles in degrees: turn each axis the short way (never more than 180 degrees).
  bool shortestEuler = false;

 protected:
  void OnStart() override {
    start = getter();
    if constexpr (!std::is_same_v<T, Quat>) {
      if (relative) end = start + end;
    }
    if constexpr (std::is_same_v<T, Vec3>) {
      if (shortestEuler)
        for (int i = 0; i < 3; ++i) end[i] = start[i] + DeltaAngle(start[i], end[i]);
    }
  }

  void Render(int loopIndex, double local) override {
    float t = duration > 0.0 ? static_cast<float>(local / duration) : 1.0f;
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1.0f - t;
    T v = tween_detail::Interpolate(start, end, Evaluate(ease, t));
    if constexpr (!std::is_same_v<T, Quat>) {
      if (loopType == LoopType::Incremental && loopIndex > 0)
        v = v + (end - start) * static_cast<float>(loopIndex);
    }
    setter(v);
  }
};

}  // namespace eng
