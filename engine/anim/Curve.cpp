/*
 * Looks up a keyed value at a given time. Add keeps the keys in time order, Locate relies on that
 * order to find the pair around a time, and Evaluate blends that pair by the ease of its left key.
 * Times at or beyond the ends never reach the blend.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <type_traits>

#include "engine/scene/Math.h"

namespace eng {

float EaseProgress(KeyEase ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case KeyEase::Linear:
    case KeyEase::Hermite:
      return t;
    case KeyEase::Smooth:
      return t * t * (3.0f - 2.0f * t);
    case KeyEase::Step:
      return 0.0f;
  }
  return t;
}

template <class T>
Curve<T>& Curve<T>::Add(const Key<T>& key) {
  // upper_bound puts a key after those with the same time, so equal times keep their insertion
  // order.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Key<T>& k) { return t < k.time; });
  keys_.insert(it, key);
  return *this;
}

template <class T>
bool Curve<T>::Locate(float time, size_t& i, float& progress) const {
  if (keys_.size() < 2 || time <= keys_.front().time || time >= keys_.back().time) return false;
  // Clips have a handful of keys per track: a binary search is still cheap and keeps long
  // authored curves fast.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Key<T>& k) { return t < k.time; });
  // The time lies strictly between the first and last key here, so the search returns neither
  // begin nor end and i + 1 is valid.
  i = static_cast<size_t>(it - keys_.begin()) - 1;
  float span = keys_[i + 1].time - keys_[i].time;
  progress = span > 0.0f ? (time - keys_[i].time) / span : 1.0f;
  return true;
}

template <class T>
T Curve<T>::Evaluate(float time) const {
  if (keys_.empty()) return T{};
  size_t i;
  float u;
  if (!Locate(time, i, u))
    return time <= keys_.front().time ? keys_.front().value : keys_.back().value;
  const Key<T>& a = keys_[i];
  const Key<T>& b = keys_[i + 1];
  if constexpr (std::is_same_v<T, Quat>) {
    // Rotations take the shortest arc; Hermite tangents make no sense on quaternions, so a
    // Hermite key eases like Smooth.
    KeyEase ease = a.ease == KeyEase::Hermite ? KeyEase::Smooth : a.ease;
    return glm::slerp(a.value, b.value, EaseProgress(ease, u));
  } else if (a.ease == KeyEase::Hermite) {
    // Tangents are per second, so the span scales them to the segment. At u = 0.5 the weights are
    // 0.5, 0.125, 0.5 and -0.125.
    float span = b.time - a.time;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u;
    float h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return a.value * h00 + a.outTangent * (h10 * span) + b.value * h01 + b.inTangent * (h11 * span);
  }
  float e = EaseProgress(a.ease, u);
  return a.value + (b.value - a.value) * e;
}

// The member templates are defined in this source file, so another value type needs its own line
// to link.
template class Curve<float>;
template class Curve<Vec3>;
template class Curve<Quat>;

}  // namespace eng
