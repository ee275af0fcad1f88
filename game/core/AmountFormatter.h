#pragma once
#include <string>

namespace mischief {

// Short texts for large amounts: below 10000 the number as it is, else one decimal and a suffix
// ("12.3k", "1.0m", ... up to "p"). Always a point as the decimal separator.
struct AmountFormatter {
  // uppercase has no effect (kept for callers that pass it).
  static std::string LargeAmountString(float amount, bool uppercase = false);
};

}  // namespace mischief
