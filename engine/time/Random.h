#pragma once
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace eng {

// The one seeded random source of a run: the same seed gives the same game.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }

  // Uniform in [min, max].
  float Range(float min, float max);
  // Uniform integer in [min, max) like the engine's integer range; returns min when max <= min.
  int Range(int min, int max);
  float Value() { return Range(0.0f, 1.0f); }
  bool Chance(double p);

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
      size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

  std::mt19937_64& Engine() { return engine_; }

  // The process-wide source that game code uses.
  static Random& Global();

 private:
  std::mt19937_64 engine_;
};

}  // namespace eng
