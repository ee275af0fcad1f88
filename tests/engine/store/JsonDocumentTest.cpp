/*
 * Tests the size and depth limits put on JSON. Depth is counted on the raw text by
 * JsonNestingDepth, ParseJsonDocument refuses text past its limits and gives a reason, and
 * JsonWithinLimits applies the same kind of limits to a document already in memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/JsonDocument.h"

namespace eng {
namespace {

std::string Nested(int depth) {
  return std::string(static_cast<size_t>(depth), '[') +
         std::string(static_cast<size_t>(depth), ']');
}

TEST(JsonDocument, NestingDepthSkipsBracketsInStrings) {
  struct Case {
    const char* text;
    int depth;
  };
  // An escaped quote keeps a string open, while an escaped backslash before a quote does not.
  // Stray closers do not push the depth below zero, so four of them and one opener give 1.
  const Case cases[] = {
      {"1", 0},
      {"{}", 1},
      {R"({"a": [1, {"b": []}]})", 4},
      {R"({"a": "[[[{{{"})", 1},
      {R"({"a": "\"[[["})", 1},
      {R"({"a": "\\", "b": [[]]})", 3},
      {"]]]][", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonNestingDepth(c.text, 100), c.depth) << c.text;
  EXPECT_EQ(JsonNestingDepth(Nested(100000), 65), 65);  // stops counting early
}

TEST(JsonDocument, OutsideDocumentsAreRefusedPastTheirLimitsWithTheReason) {
  const JsonLimits limits{1000, 64};
  struct Case {
    std::string text;
    const char* why;  // empty: parses
  };
  const Case cases[] = {
      {Nested(64), ""},
      {Nested(65), "nested deeper than 64 levels"},
      {"{\"a\":" + Nested(100000) + "}", "larger than 1000 bytes"},
      {"[" + std::string(1000, ' ') + "]", "larger than 1000 bytes"},
      {"[1e400]", "a number out of range"},
      {"[-1e400]", "a number out of range"},
      {"{\"a\": ", "not valid JSON"},
      {"", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    std::string why;
    const auto doc = ParseJsonDocument(c.text, limits, &why);
    EXPECT_EQ(doc.has_value(), c.why[0] == '\0');
    // For cases that parse, the expected text is empty and found in any string, so only has_value
    // counts there.
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
  // The 200000 bytes fit under 1 << 20, so here it is the depth limit that refuses.
  EXPECT_FALSE(ParseJsonDocument(Nested(100000), JsonLimits{1 << 20, 64}));
}

TEST(JsonDocument, WithinLimitsMeasuresTheCompactForm) {
  nlohmann::json doc = nlohmann::json::parse(R"({"a": [1, 2, {"b": "c"}]})");
  EXPECT_EQ(DumpCompact(doc), R"({"a":[1,2,{"b":"c"}]})");
  // The compact text is 21 bytes, against 25 as written above, and object, array, object make 3
  // levels. Both limits are inclusive.
  EXPECT_TRUE(JsonWithinLimits(doc, {21, 3}));
  EXPECT_FALSE(JsonWithinLimits(doc, {20, 3}));
  EXPECT_FALSE(JsonWithinLimits(doc, {100, 2}));
}

}  // namespace
}  // namespace eng
