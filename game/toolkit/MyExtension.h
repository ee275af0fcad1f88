#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/Random.h"
#include "engine/ui/ScrollRect.h"

namespace mischief {

// One random generator per thread, made on first use. Its seed derives from the run's one seeded
// source (and the thread's order of first use), so the same run seed gives the same shuffles.
struct ThreadSafeRandom {
  static eng::Random& ThisThreadsRandom();
  // Reseeds this thread's generator (tests, replays).
  static void Seed(uint64_t seed) { ThisThreadsRandom().Seed(seed); }
};

struct MyExtension {
  // Uniform in-place shuffle: each of the n! orders is equally likely.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    eng::Random& rng = ThreadSafeRandom::ThisThreadsRandom();
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = rng.Range(0, n);
      --n;
      std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
  }
  // The text with every white-space character removed.
  static std::string RemoveTheSpace(std::string_view text);
  // After one frame (once the content is laid out), scroll to the top or the bottom.
  static void ScrollToTop(eng::ScrollRect& view);
  static void ScrollToBottom(eng::ScrollRect& view);
};

}  // namespace mischief
