/*
 * Feeds well-formed and broken UTF-8 to the decoder and compares whole code point strings, then
 * checks the encoder against the decoder and on values that UTF-8 cannot hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"

namespace eng {
namespace {

constexpr char32_t R = REPLACEMENT_CHARACTER;

struct Case {
  const char* name;
  std::string in;
  std::u32string out;
};

TEST(Utf8Test, DecodesValidAndReplacesIllFormed) {
  // One replacement stands for the longest prefix that could still have begun a valid sequence. E2
  // 82 cut short gives one R, but in E0 80 AF the 80 may not follow E0, so each byte gives its own
  // R. The NUL case passes a length of 3, as a plain literal would end at the NUL.
  const Case cases[] = {
      {"empty", "", U""},
      {"ascii", "Level 12", U"Level 12"},
      {"two byte", "\xC3\xA9", U"\u00E9"},
      {"three byte", "\xE2\x82\xAC", U"\u20AC"},
      {"four byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"max", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"nul kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
      {"stray continuation", "a\x80z", {U'a', R, U'z'}},
      {"two stray", "\x80\xBF", {R, R}},
      {"bad lead C0", "\xC0\xAF", {R, R}},
      {"bad lead F5", "\xF5\x80", {R, R}},
      {"lead FF", "\xFF", {R}},
      {"overlong three", "\xE0\x80\xAF", {R, R, R}},
      {"surrogate", "\xED\xA0\x80", {R, R, R}},
      {"past max", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"truncated at end", "ab\xE2\x82", {U'a', U'b', R}},
      {"truncated then ascii", "\xE2\x82z", {R, U'z'}},
      {"truncated four then valid", "\xF0\x9F\x98\xC3\xA9", {R, U'\u00E9'}},
      {"lead then lead", "\xC3\xC3\xA9", {R, U'\u00E9'}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeUtf8(c.in), c.out);
  }
}

TEST(Utf8Test, EncodeRoundTripsAndReplacesInvalid) {
  const std::u32string s = U"a\u00E9\u20AC\U0001F600";
  // The string holds one code point for each encoded length, from one byte to four.
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(s)), s);
  // A surrogate and a value past 10FFFF each become EF BF BD, the encoding of U+FFFD.
  EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace eng
