/*
 * Converts configuration values, which may arrive as JSON numbers, bools, texts or lists, into the
 * C++ types of the store's entries. The entry's type picks the ConvertConfigValue overload; it
 * looks up the key's limits, runs the shared checks, reads the value leniently and then tests
 * range or form. The output is written only once everything has passed, so a refused value leaves
 * the entry as it was. The reason text stays empty when there is nothing to report. BoxDefault
 * goes the other way and packs a built-in default as JSON.
 */
#include "game/services/RemoteConfigValues.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

namespace mischief {
namespace {

using json = nlohmann::json;

constexpr double INT_MIN_D = static_cast<double>(std::numeric_limits<int>::min());
constexpr double INT_MAX_D = static_cast<double>(std::numeric_limits<int>::max());
// Upper limit for any text; a key's own limit can only lower it.
constexpr size_t MAX_TEXT = 16384;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Reads one list piece, all or nothing: " +7 " gives 7, while "3.5", "12x", an empty piece or a
// number beyond int gives nullopt. The plus is removed by hand because from_chars does not accept
// it.
std::optional<int> ParseInt32(std::string_view piece) {
  piece = Trim(piece);
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  if (piece.empty() || IsSpace(piece.front())) return std::nullopt;
  int v = 0;
  auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
  if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return v;
}

// std::from_chars for a double, which not every standard library the game builds with has:
// an optional '-', then a decimal number with optional fraction and exponent, "inf", "infinity"
// or "nan" (no '+', no spaces, no hexadecimal). *end points past what was read.
std::errc ReadDouble(std::string_view s, double& v, const char** end) {
  *end = s.data();
  // body serves only the checks of the first characters; the conversion below reads s with its
  // sign.
  std::string_view body = s;
  if (!body.empty() && body.front() == '-') body.remove_prefix(1);
  if (body.empty() || body.front() == '+' || IsSpace(body.front()))
    return std::errc::invalid_argument;
  // Setting bit 0x20 lowers a letter and leaves digits and the point unchanged, as they already
  // have it.
  const char c = static_cast<char>(body.front() | 0x20);
  // strtod would read "0x10" as 16, so hexadecimal is turned away beforehand.
  if (c == 'x' || (body.size() > 1 && body[0] == '0' && (body[1] | 0x20) == 'x'))
    return std::errc::invalid_argument;
  if (!(c == 'i' || c == 'n' || c == '.' || (c >= '0' && c <= '9')))
    return std::errc::invalid_argument;
  // strtod needs a terminated string, which a view does not promise; the stop position is then
  // mapped back onto s.
  const std::string text(s);
  char* stop = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old value would be
  // misread.
  errno = 0;
  v = std::strtod(text.c_str(), &stop);
  if (stop == text.c_str()) return std::errc::invalid_argument;
  *end = s.data() + (stop - text.c_str());
  return errno == ERANGE ? std::errc::result_out_of_range : std::errc();
}

// The raw value's text length, when it is a text (numbers and bools are short by nature).
size_t TextLength(const ConfigValue& v) {
  const json& raw = v.Raw();
  if (raw.is_string()) return raw.get_ref<const std::string&>().size();
  if (raw.is_array()) return raw.size() * 12;  // at most this long once joined
  return 0;
}

// Names a value in a log line while keeping the line short: a text over 40 bytes and a list show
// only their size. Shorter texts go through dump, which quotes them and escapes line breaks.
std::string Describe(const json& raw) {
  if (raw.is_string()) {
    const std::string& s = raw.get_ref<const std::string&>();
    if (s.size() > 40) return "a text of " + std::to_string(s.size()) + " bytes";
    return json(s).dump();
  }
  if (raw.is_array()) return "a list of " + std::to_string(raw.size()) + " values";
  if (raw.is_object()) return "an object";
  return raw.dump();
}

std::string Bounds(const ConfigLimits& l) {
  auto text = [](double d) {
    // Whole bounds print without decimals, as in 0..1440. The 1e10 test keeps the cast within long
    // long.
    if (d == std::floor(d) && std::fabs(d) < 1e10) return std::to_string(static_cast<long long>(d));
    return std::to_string(d);
  };
  return text(l.min) + ".." + text(l.max);
}

// An absent key returns false with an empty reason, which tells ApplyValues to keep the entry
// without logging anything.
bool CommonChecks(const ConfigValue& value, const ConfigLimits& limits, std::string* why) {
  if (!value.Present()) {
    if (why) why->clear();
    return false;
  }
  // A list counts 12 per value, so against 16384 a list of 1365 values (16380) passes and one of
  // 1366 (16392) is too long.
  if (TextLength(value) > std::min(limits.maxTextLength, MAX_TEXT)) {
    if (why) *why = Describe(value.Raw()) + " is too long";
    return false;
  }
  return true;
}

// Leaves the range test to its callers, because the int overload truncates first and the float
// overload does not.
bool ReadNumber(const ConfigValue& value, const ConfigLimits& limits, double& out,
                std::string* why) {
  if (!CommonChecks(value, limits, why)) return false;
  std::optional<double> d = value.AsDouble();
  if (!d) {
    if (why) *why = Describe(value.Raw()) + " is not a number";
    return false;
  }
  // Texts such as "inf", "nan" or the overflowing "1e999" get through AsDouble and are stopped
  // here; a NaN would slip past both bound comparisons.
  if (!std::isfinite(*d)) {
    if (why) *why = Describe(value.Raw()) + " is not a finite number";
    return false;
  }
  out = *d;
  return true;
}

}  // namespace

// Takes a JSON number or a text that is a number from end to end after trimming: " +2.5 " gives
// 2.5, "12px" nothing. A JSON bool is not taken as a number.
std::optional<double> ConfigValue::AsDouble() const {
  if (raw_.is_number()) return raw_.get<double>();
  if (!raw_.is_string()) return std::nullopt;
  std::string_view s = Trim(raw_.get_ref<const std::string&>());
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  double v = 0.0;
  const char* end = nullptr;
  const std::errc ec = ReadDouble(s, v, &end);
  if (ec == std::errc::result_out_of_range) {
    // Beyond the double range: read as the infinity or zero it tends to, which the bounds refuse.
    return s.front() == '-' ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
  }
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Besides true and false it takes 1 and 0, as number or text, and ignores the case of letters. Any
// other number, such as 2, is refused instead of counting as true.
std::optional<bool> ConfigValue::AsBool() const {
  if (raw_.is_boolean()) return raw_.get<bool>();
  if (raw_.is_number()) {
    double d = raw_.get<double>();
    if (d == 0.0) return false;
    if (d == 1.0) return true;
    return std::nullopt;
  }
  if (!raw_.is_string()) return std::nullopt;
  std::string s = Lower(Trim(raw_.get_ref<const std::string&>()));
  if (s == "true" || s == "1") return true;
  if (s == "false" || s == "0") return false;
  return std::nullopt;
}

// Brings every shape of list into one text form: [3,"7",null,12] becomes "3,7,,12". The empty
// piece stays in the text so that the list conversion can count it as left out.
std::optional<std::string> ConfigValue::AsString() const {
  if (raw_.is_string()) return raw_.get<std::string>();
  if (raw_.is_number() || raw_.is_boolean()) return raw_.dump();
  if (raw_.is_array()) {
    std::string out;
    for (size_t i = 0; i < raw_.size(); ++i) {
      if (i) out += ',';
      const json& e = raw_[i];
      // Anything but a number or a short text becomes an empty piece, which the list drops.
      if (e.is_number())
        out += e.dump();
      else if (e.is_string() && e.get_ref<const std::string&>().size() <= 16)
        out += e.get<std::string>();
    }
    return out;
  }
  return std::nullopt;
}

// Each row gives minimum, maximum, text length and list count. Keys without a row get the full int
// range. The table is static, so the returned reference stays valid. The bounds of PushIcon go
// unused, as the text overload checks only length and form.
const ConfigLimits& LimitsOf(std::string_view key) {
  static const ConfigLimits wide{INT_MIN_D, INT_MAX_D, MAX_TEXT, 1024};
  static const std::map<std::string, ConfigLimits, std::less<>> table = {
      {"PushTimeDecreasing", {0, 1440, MAX_TEXT, 1}},
      {"InterstitialInterval", {0, 86400, MAX_TEXT, 1}},
      {"ClearEffDelay", {0, 60, MAX_TEXT, 1}},
      {"ClearDelayAfterEff", {0, 60, MAX_TEXT, 1}},
      {"StageIndexList", {INT_MIN_D, INT_MAX_D, MAX_TEXT, 1024}},
      {"PushHourList", {0, 720, MAX_TEXT, 64}},
      {"PushTextNumberList", {1, 8, MAX_TEXT, 64}},
      {"PushIcon", {0, 0, 64, 1}},
  };
  auto it = table.find(key);
  return it == table.end() ? wide : it->second;
}

// Clamps before casting, since casting a double outside the int range is undefined: 2.9 gives 2,
// -2.9 gives -2 and 3e9 gives 2147483647.
int TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  double t = std::trunc(value);
  if (t <= INT_MIN_D) return std::numeric_limits<int>::min();
  if (t >= INT_MAX_D) return std::numeric_limits<int>::max();
  return static_cast<int>(t);
}

// Splits at commas and semicolons and skips what is not an int, keeping order and duplicates: "1,
// 2;x,3" gives 1, 2, 3.
std::vector<int> ParseIntList(std::string_view text) {
  std::vector<int> out;
  size_t start = 0;
  // Runs one step past the last character so that the final piece, which no separator ends, is
  // taken too.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ',' || text[i] == ';') {
      if (auto v = ParseInt32(text.substr(start, i - start))) out.push_back(*v);
      start = i + 1;
    }
  }
  return out;
}

std::string JoinIntList(const std::vector<int>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(list[i]);
  }
  return out;
}

// Without slashes and ".." the name cannot lead into another folder; "icon_s" passes, an empty
// name does not.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  if (name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

bool ConvertConfigValue(const ConfigValue& value, std::string_view key, int& out,
                        std::string* why) {
  const ConfigLimits& limits = LimitsOf(key);
  double d = 0.0;
  if (!ReadNumber(value, limits, d, why)) return false;
  // Truncation comes before the range test, so for the range 0..1440 both 1440.9 and -0.5 are
  // accepted, as 1440 and 0.
  double t = std::trunc(d);
  if (t < limits.min || t > limits.max) {
    if (why) *why = Describe(value.Raw()) + " is outside " + Bounds(limits);
    return false;
  }
  out = TruncateToInt32(t);
  return true;
}

bool ConvertConfigValue(const ConfigValue& value, std::string_view key, float& out,
                        std::string* why) {
  const ConfigLimits& limits = LimitsOf(key);
  double d = 0.0;
  if (!ReadNumber(value, limits, d, why)) return false;
  // Tested untruncated: 60.5 is refused for a key limited to 60.
  if (d < limits.min || d > limits.max) {
    if (why) *why = Describe(value.Raw()) + " is outside " + Bounds(limits);
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

bool ConvertConfigValue(const ConfigValue& value, std::string_view key, bool& out,
                        std::string* why) {
  // The numeric bounds play no part for a bool; only presence and text length are checked.
  if (!CommonChecks(value, LimitsOf(key), why)) return false;
  std::optional<bool> b = value.AsBool();
  if (!b) {
    if (why) *why = Describe(value.Raw()) + " is not a bool";
    return false;
  }
  out = *b;
  return true;
}

bool ConvertConfigValue(const ConfigValue& value, std::string_view key, std::string& out,
                        std::string* why) {
  if (!CommonChecks(value, LimitsOf(key), why)) return false;
  // Looks at the raw type instead of using AsString, which would turn a number or bool into text.
  if (!value.Raw().is_string()) {
    if (why) *why = Describe(value.Raw()) + " is not a text";
    return false;
  }
  const std::string& s = value.Raw().get_ref<const std::string&>();
  if (!IsPlainName(s)) {
    if (why) *why = Describe(value.Raw()) + " is not a plain name";
    return false;
  }
  out = s;
  return true;
}

bool ConvertConfigValue(const ConfigValue& value, std::string_view key, std::vector<int>& out,
                        std::string* why) {
  const ConfigLimits& limits = LimitsOf(key);
  if (!CommonChecks(value, limits, why)) return false;
  std::optional<std::string> text = value.AsString();
  // AsString turns true into "true", so a bool is named here to get the fitting reason. A lone
  // number is fine and becomes a list of one.
  if (!text || value.Raw().is_boolean()) {
    if (why) *why = Describe(value.Raw()) + " is not a list";
    return false;
  }
  std::vector<int> parsed = ParseIntList(*text);
  // Counts pieces in the text, unreadable ones included, to compare with what is kept at the end.
  size_t pieces = static_cast<size_t>(std::count_if(text->begin(), text->end(),
                                                    [](char c) { return c == ',' || c == ';'; })) +
                  1;
  std::vector<int> kept;
  // Single numbers out of range are dropped without refusing the list: "1,9,3" for
  // PushTextNumberList, bounded to 1..8, keeps 1 and 3 and reports 1 of 3 pieces.
  for (int v : parsed)
    if (v >= limits.min && v <= limits.max) kept.push_back(v);
  if (kept.empty()) {
    if (why) *why = Describe(value.Raw()) + " holds no number in " + Bounds(limits);
    return false;
  }
  // Too many numbers refuse the whole list; it is not cut to the limit. The count is taken after
  // the range filter.
  if (kept.size() > limits.maxCount) {
    if (why)
      *why = Describe(value.Raw()) + " holds " + std::to_string(kept.size()) +
             " numbers, more than " + std::to_string(limits.maxCount);
    return false;
  }
  // The one overload that may return true with a reason, which the caller logs as a partly applied
  // list.
  if (why) {
    why->clear();
    if (kept.size() != pieces)
      *why = std::to_string(pieces - kept.size()) + " of " + std::to_string(pieces) +
             " pieces are not numbers in " + Bounds(limits) + " and were left out";
  }
  out = std::move(kept);
  return true;
}

// One overload for each type an entry can hold; SetDefaults picks it by the entry's Value, so an
// entry of a new type needs its own here and in ConvertConfigValue.
json BoxDefault(int v) {
  return v;
}
json BoxDefault(float v) {
  return v;
}
json BoxDefault(bool v) {
  return v;
}
json BoxDefault(const std::string& v) {
  return v;
}
// A list is boxed as comma-separated text, {12, 24} as "12,24", a form that the list overload of
// ConvertConfigValue reads back.
json BoxDefault(const std::vector<int>& v) {
  return JoinIntList(v);
}

}  // namespace mischief
