/*
 * Checks how amounts turn into short text with a suffix, with the formatter's flag both off and
 * on.
 */
#include <gtest/gtest.h>

#include "game/core/AmountFormatter.h"

namespace mischief {
namespace {

TEST(AmountFormatterTest, LargeAmountString) {
  // The suffix follows the unrounded amount, so 999999 stays in thousands and prints 1000.0k; p is
  // the largest suffix here, so 1e18 prints 1000.0p.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"},           {-0.0f, "0"},          {9999.0f, "9999"},
      {-9999.0f, "-9999"},   {0.5f, "0.5"},         {0.1f, "0.1"},
      {10000.0f, "10.0k"},   {12345.0f, "12.3k"},   {999999.0f, "1000.0k"},
      {1000000.0f, "1.0m"},  {-25000.0f, "-25.0k"}, {2.5e9f, "2.5g"},
      {1.0e12f, "1.0t"},     {1.0e15f, "1.0p"},     {1.0e18f, "1000.0p"},
      {1.0e-7f, "0.0000001"}};
  for (auto [amount, text] : cases) {
    EXPECT_EQ(AmountFormatter::LargeAmountString(amount, false), text) << amount;
    EXPECT_EQ(AmountFormatter::LargeAmountString(amount, true), text) << amount;
  }
}

}  // namespace
}  // namespace mischief
