#pragma once
#include <cstdint>
#include <limits>

namespace eng {

// 32-bit arithmetic that stops at the ends of the range instead of wrapping (which is undefined
// for signed integers): counters and balances that a long life or bad stored data can push there.
constexpr int SaturatingAdd(int a, int b) {
  const int64_t sum = int64_t(a) + int64_t(b);
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

constexpr int SaturatingMul(int a, int b) {
  const int64_t product = int64_t(a) * int64_t(b);
  if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(product);
}

}  // namespace eng
