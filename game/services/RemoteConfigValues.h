#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace mischief {

// One value as the remote configuration service hands it out: whatever the server's document
// held for the key (or the registered default), readable as a number, a bool or a text. The
// readings are the service's own conversions; each gives nullopt when the value does not read
// as that type.
class ConfigValue {
 public:
  ConfigValue() = default;  // no value at all
  explicit ConfigValue(nlohmann::json raw) : raw_(std::move(raw)) {}

  bool Present() const { return !raw_.is_null(); }
  const nlohmann::json& Raw() const { return raw_; }

  // A JSON number, or a text that is a whole decimal number ("2.5", " -3 "). May be NaN or
  // infinite ("nan", "1e999"): the caller decides.
  std::optional<double> AsDouble() const;
  // A JSON bool, the numbers 0 and 1, or the texts true/false/1/0 in any case.
  std::optional<bool> AsBool() const;
  // A JSON string as it is; a number or bool as its JSON text; an array as its elements' texts
  // joined by "," (so a list may also be sent as [5, 9, 12]).
  std::optional<std::string> AsString() const;

 private:
  nlohmann::json raw_;
};

// What the store accepts for one key. Server values are outside input: a value outside these
// bounds keeps the entry's current value, with one diagnostic line naming the key.
//   numbers (scalar entries, and each element of a list): min..max after truncation/narrowing,
//   finite only;
//   texts (strings and list texts): at most maxTextLength bytes;
//   lists: at most maxCount numbers.
struct ConfigLimits {
  double min;
  double max;
  size_t maxTextLength;
  size_t maxCount;
};

// The bounds of a key (keys not in the store get the widest 32-bit bounds):
//   gates and patterns (InterstitialFirstShow, ReviewPopShowLevel, FailurePanelPattern,
//     RoomBtnFirstShow, StageOrderPattern): any 32-bit integer;
//   PushTimeDecreasing: 0..1440 minutes;
//   InterstitialInterval: 0..86400 s; ClearEffDelay, ClearDelayAfterEff: 0..60 s;
//   StageIndexList: any 32-bit integers (the stage selection reduces them), at most 1024;
//   PushHourList: 0..720 hours each, at most 64 (one notification each);
//   PushTextNumberList: 1..8 each (the texts that always exist), at most 64;
//   PushIcon: a plain name of at most 64 bytes (see IsPlainName).
// Any text is at most 16384 bytes.
const ConfigLimits& LimitsOf(std::string_view key);

// Truncates toward zero and saturates at the 32-bit range; NaN gives 0. Never undefined.
int TruncateToInt32(double value);

// Splits at every "," and ";" and keeps, in order, each piece that is a decimal 32-bit integer
// (an optional sign and digits, with white space around allowed).
std::vector<int> ParseIntList(std::string_view text);
// The elements' decimal texts joined by ",".
std::string JoinIntList(const std::vector<int>& list);

// A name of a packaged image or a desktop icon theme entry: 1..64 letters, digits, '_', '-', '.',
// no "..". Never a path.
bool IsPlainName(std::string_view name);

// Converts a fetched value for the entry of the given key. True with `out` replaced, or false with
// the reason in *why (out untouched). A missing value is false with an empty reason.
bool ConvertConfigValue(const ConfigValue& value, std::string_view key, int& out, std::string* why);
bool ConvertConfigValue(const ConfigValue& value, std::string_view key, float& out,
                        std::string* why);
bool ConvertConfigValue(const ConfigValue& value, std::string_view key, bool& out,
                        std::string* why);
// The one string entry is the icon name, so strings must be plain names.
bool ConvertConfigValue(const ConfigValue& value, std::string_view key, std::string& out,
                        std::string* why);
// A list with some bad pieces keeps the good ones and reports the rest in *why while returning
// true; a list with no good piece keeps the previous one.
bool ConvertConfigValue(const ConfigValue& value, std::string_view key, std::vector<int>& out,
                        std::string* why);

// The default of an entry as it is registered with the service: lists as their joined texts.
nlohmann::json BoxDefault(int v);
nlohmann::json BoxDefault(float v);
nlohmann::json BoxDefault(bool v);
nlohmann::json BoxDefault(const std::string& v);
nlohmann::json BoxDefault(const std::vector<int>& v);

}  // namespace mischief
