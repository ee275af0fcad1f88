#include "game/core/AmountFormatter.h"

#include <charconv>
#include <cmath>

namespace mischief {

std::string AmountFormatter::LargeAmountString(float amount, bool /*uppercase*/) {
  static constexpr const char* SUFFIXES[] = {"k", "m", "g", "t", "p"};
  char buf[64];
  float a = std::fabs(amount);
  if (a < 10000.0f) {
    if (amount == 0.0f) return "0";  // no "-0"
    // Shortest text that reads back as the same float, never in exponent form.
    auto r = std::to_chars(buf, buf + sizeof buf, amount, std::chars_format::fixed);
    return std::string(buf, r.ptr);
  }
  // Single precision throughout; the test against 1000 comes before rounding, so 999999 gives
  // "1000.0k".
  for (const char* suffix : SUFFIXES) {
    a = a / 1000.0f;
    amount = amount / 1000.0f;
    if (a < 1000.0f || suffix == SUFFIXES[4]) {
      auto r = std::to_chars(buf, buf + sizeof buf, amount, std::chars_format::fixed, 1);
      return std::string(buf, r.ptr) + suffix;
    }
  }
  return {};  // not reached
}

}  // namespace mischief
