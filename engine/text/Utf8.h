#pragma once
#include <string>
#include <string_view>

namespace eng {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Decodes UTF-8. Every ill-formed part (stray continuation bytes, truncated or overlong
// sequences, surrogates, values past U+10FFFF) becomes one U+FFFD per maximal bad subpart, and
// decoding goes on with the next byte that can start a character.
std::u32string DecodeUtf8(std::string_view text);
// Encodes code points; invalid ones are written as U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace eng
