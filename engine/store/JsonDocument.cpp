/*
 * Checks documents on their way in and on their way out. Text coming in is measured in bytes, then
 * scanned for bracket depth, and is parsed after that. A value to be kept is walked for depth
 * first and then measured by the length of its DumpCompact text, so the size judged is the size of
 * what DumpCompact produces.
 */
#include "engine/store/JsonDocument.h"

#include <exception>

namespace eng {

// A single pass without recursion, so deep text costs no stack here. For [{"a":"]"}] the bracket
// inside the string is skipped and the result is 2.
int JsonNestingDepth(std::string_view text, int stopAt) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest >= stopAt) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> ParseJsonDocument(std::string_view text, const JsonLimits& limits,
                                                std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<nlohmann::json> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (text.size() > limits.maxBytes)
    return fail("larger than " + std::to_string(limits.maxBytes) + " bytes");
  // The scan goes one level past the limit to tell "at the limit" from "over it": with maxDepth
  // 64, text of 64 levels gives 64 and passes, while text of 1000 stops at 65 and is refused.
  if (JsonNestingDepth(text, limits.maxDepth + 1) > limits.maxDepth)
    return fail("nested deeper than " + std::to_string(limits.maxDepth) + " levels");
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::out_of_range& e) {
    return fail(std::string("a number out of range (") + e.what() + ")");
  } catch (const std::exception& e) {
    return fail(std::string("not valid JSON (") + e.what() + ")");
  }
}

std::string DumpCompact(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JsonWithinLimits(const nlohmann::json& value, const JsonLimits& limits) {
  // Depth first (a dump of a deep value is what must not happen), then the size of the text.
  struct Walk {
    int maxDepth;
    bool Within(const nlohmann::json& v, int depth) const {
      if (!v.is_structured()) return true;
      // Tested before descending, so the recursion is bounded by maxDepth. [[1]] passes with a
      // limit of 2 and fails with 1; the scalar adds no level.
      if (depth + 1 > maxDepth) return false;
      for (const auto& child : v)
        if (!Within(child, depth + 1)) return false;
      return true;
    }
  };
  if (!Walk{limits.maxDepth}.Within(value, 0)) return false;
  return DumpCompact(value).size() <= limits.maxBytes;
}

}  // namespace eng
