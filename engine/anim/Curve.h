#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace eng {

// How a key eases into the next one.
enum class KeyEase {
  Linear,
  Smooth,   // ease in and out (smoothstep)
  Step,     // holds the key's value until the next key
  Hermite,  // cubic Hermite with the keys' tangents (value units per second)
};

// One key of a curve. The ease and outTangent of a key shape the segment after it; the
// inTangent of the next key closes that segment (used by Hermite only).
template <class T>
struct Key {
  float time = 0.0f;
  T value{};
  KeyEase ease = KeyEase::Linear;
  T inTangent{};
  T outTangent{};
};

// Eases a segment's 0..1 progress (Hermite is handled by the curve, it needs values).
float EaseProgress(KeyEase ease, float t);

// A keyed curve of floats or vectors; keys are kept sorted by time. Before the first key it
// holds the first value, after the last key the last one.
template <class T>
class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Key<T>> keys) {
    for (const auto& k : keys) Add(k);
  }

  Curve& Add(const Key<T>& key);
  Curve& Add(float time, const T& value, KeyEase ease = KeyEase::Linear) {
    return Add(Key<T>{time, value, ease, T{}, T{}});
  }

  bool empty() const { return keys_.empty(); }
  const std::vector<Key<T>>& keys() const { return keys_; }
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  T Evaluate(float time) const;
  // The segment [keys[i], keys[i+1]] holding `time` and the eased progress within it; for
  // callers that interpolate themselves (rotations slerp).
  bool Locate(float time, size_t& i, float& progress) const;

 private:
  std::vector<Key<T>> keys_;
};

}  // namespace eng
