#include "engine/time/Random.h"

namespace eng {

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // 24 bits of randomness give every float step in [0, 1] the same chance.
  double u = static_cast<double>(engine_() >> 40) / static_cast<double>((1ull << 24) - 1);
  return static_cast<float>(min + (max - min) * u);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection sampling keeps the result unbiased.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do {
    r = engine_();
  } while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

bool Random::Chance(double p) {
  if (p <= 0.0) return false;
  if (p >= 1.0) return true;
  return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0) < p;
}

Random& Random::Global() {
  static Random global;
  return global;
}

}  // namespace eng
