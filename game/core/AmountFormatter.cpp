#include "game/core/AmountFormatter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mischief {

std::string AmountFormatter::LargeAmountString(float amount, bool /*uppercase*/) {
  static constexpr const char* SUFFIXES[] = {"k", "m", "g", "t", "p"};
  char buf[64];
  float a = std::fabs(amount);
  if (a < 10000.0f) {
    if (amount == 0.0f) return "0";  // no "-0"
    // Shortest text that reads back as the same float, never in exponent form (what
    // std::to_chars in fixed form gives, which not every standard library the game builds with
    // has for floats).
    for (int decimals = 0; decimals <= 50; ++decimals) {
      std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(amount));
      if (std::strtof(buf, nullptr) == amount) break;
    }
    return buf;
  }
  // Single precision throughout; the test against 1000 comes before rounding, so 999999 gives
  // "1000.0k".
  for (const char* suffix : SUFFIXES) {
    a = a / 1000.0f;
    amount = amount / 1000.0f;
    if (a < 1000.0f || suffix == SUFFIXES[4]) {
      std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(amount));
      return std::string(buf) + suffix;
    }
  }
  return {};  // not reached
}

}  // namespace mischief
