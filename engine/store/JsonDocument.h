#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Bounds for a JSON document that comes from outside the program (a file, a server, a script):
// a document past them is refused before it is parsed, so no input can exhaust the stack or the
// memory of whatever walks or writes it later.
struct JsonLimits {
  size_t maxBytes = size_t(1) << 20;
  int maxDepth = 64;  // arrays and objects inside each other
};

// Parses one outside document. Never throws: every problem (too large, nested too deep, not
// JSON, a number JSON cannot hold here such as 1e400) gives nullopt and the reason in *why, e.g.
// "nested deeper than 64 levels" or "not valid JSON (...)".
std::optional<nlohmann::json> ParseJsonDocument(std::string_view text, const JsonLimits& limits,
                                                std::string* why = nullptr);

// How deep arrays and objects nest in the text (brackets inside strings do not count), counting
// no further than stopAt. Exact for valid JSON; for anything else at least the depth a parser
// would reach before it stopped.
int JsonNestingDepth(std::string_view text, int stopAt);

// Whether a parsed value stays within the limits when written compactly: what a program keeps of
// an outside document (a cached copy) must read back under the same limits.
bool JsonWithinLimits(const nlohmann::json& value, const JsonLimits& limits);

// The compact text of a value, invalid UTF-8 replaced: the form cached documents are kept in.
std::string DumpCompact(const nlohmann::json& value);

}  // namespace eng
