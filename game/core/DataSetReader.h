#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/store/FileOps.h"
#include "engine/store/JsonDocument.h"

// Reading a kind's data-set record (and any other checked game data) from JSON. A record lists
// its fields to Visit(v) as v(name, field, optional); ReadDataSet reads them by these names,
// rejects unknown fields and, when the record has Check(where), lets it reject values the kind
// cannot play. Field types a kind adds of its own get a Read(json, T&, Where) overload in the
// kind's namespace (found by argument-dependent lookup).
namespace mischief {

// A content asset named by its path in the resources store (a template, a script graph, a
// picture). Empty means unset: the template's own value stays.
struct AssetRef {
  std::string path;
  bool IsSet() const { return !path.empty(); }
  bool operator==(const AssetRef&) const = default;
};

namespace dataset {
inline constexpr bool REQUIRED = false;
inline constexpr bool OPTIONAL = true;
}  // namespace dataset

// Bad game data. The message names the file, the entry and the field:
//   "assets/stages.json: entry 3: field dataSet.TargetIndex: expected a 32-bit integer".
class DataError : public std::runtime_error {
 public:
  DataError(std::string file, int entry, std::string field, const std::string& problem);
  const std::string file;
  const int entry;          // index in its list; -1 when the problem is not in a list entry
  const std::string field;  // dotted path inside the entry (or the file); empty for the file
};

// Where the reader is, for the error message.
struct Where {
  std::string file;
  int entry = -1;
  std::string field;

  [[noreturn]] void Fail(const std::string& problem) const;
  Where At(const std::string& name) const;
  Where At(size_t index) const;
};

using json = nlohmann::json;

// The bounds of a data file (the catalogue, layouts, scripts): past them it is refused before it
// is parsed, so no file can exhaust the stack or the memory of what walks it.
inline constexpr eng::JsonLimits DATA_FILE_LIMITS{size_t(4) << 20, 64};

// A data file's text as JSON, within DATA_FILE_LIMITS; every problem (a syntax error, a number
// JSON cannot hold here such as 1e400, too large, nested too deep) fails naming the file.
json ParseJson(const std::string& text, const std::string& file);
// A data file read and parsed; a missing or unreadable file (a directory in its place) fails
// naming it.
json ReadJsonFile(const std::string& path, eng::FileOps& fs = eng::PosixFileOps::Shared());

const json& Object(const json& j, const Where& w);
void CheckKeys(const json& j, const std::set<std::string>& allowed, const Where& w);
// The member `name` of object `j`; fails with "missing" when it is absent.
const json& Required(const json& j, const char* name, const Where& w);

void Read(const json& j, int& out, const Where& w);
void Read(const json& j, bool& out, const Where& w);
void Read(const json& j, float& out, const Where& w);
void Read(const json& j, std::string& out, const Where& w);
void Read(const json& j, AssetRef& out, const Where& w);
void Read(const json& j, eng::Color& out, const Where& w);
void Read(const json& j, eng::Vec2& out, const Where& w);
void Read(const json& j, eng::Vec3& out, const Where& w);
template <class T, size_t N>
void Read(const json& j, std::array<T, N>& out, const Where& w) {
  if (!j.is_array() || j.size() != N) w.Fail("expected exactly " + std::to_string(N) + " values");
  for (size_t i = 0; i < N; ++i) Read(j[i], out[i], w.At(i));
}
template <class T>
void Read(const json& j, std::vector<T>& out, const Where& w) {
  if (!j.is_array()) w.Fail("expected an array");
  out.assign(j.size(), T{});
  for (size_t i = 0; i < j.size(); ++i) Read(j[i], out[i], w.At(i));
}
// An optional field whose absence the record tells apart from any value.
template <class T>
void Read(const json& j, std::optional<T>& out, const Where& w) {
  Read(j, out.emplace(), w);
}
// One of a fixed set of names, for a kind's enumerations:
//   void Read(const json& j, Hand& out, const Where& w) {
//     ReadName(j, out, {{"Rock", Hand::Rock}, {"Paper", Hand::Paper}}, w);
//   }
// fails with "expected \"Rock\" or \"Paper\"".
template <class E>
void ReadName(const json& j, E& out, std::initializer_list<std::pair<const char*, E>> names,
              const Where& w) {
  if (j.is_string())
    for (const auto& [name, value] : names)
      if (j.get<std::string>() == name) {
        out = value;
        return;
      }
  std::string expected;
  size_t i = 0;
  for (const auto& entry : names) {
    if (i > 0) expected += i + 1 == names.size() ? " or " : ", ";
    expected += std::string("\"") + entry.first + "\"";
    ++i;
  }
  w.Fail("expected " + expected);
}
// A record: a type that lists its fields through Visit.
struct FieldProbe {
  template <class F>
  void operator()(const char*, F&, bool) const {}
};
template <class T>
concept Record = requires(T t) {
  t.Visit(FieldProbe{});
};

// A nested record, or a list of records.
template <Record T>
void Read(const json& j, T& out, const Where& w);

// Reads `out` from the object `j` (null: an absent data set, every field left at its default,
// so only records whose fields are all optional may be left out).
template <class R>
void ReadRecord(const json* j, R& out, const Where& w) {
  static const json EMPTY = json::object();
  const json& obj = j ? Object(*j, w) : EMPTY;
  std::set<std::string> known;
  out.Visit([&](const char* name, auto& field, bool optional) {
    known.insert(name);
    auto it = obj.find(name);
    if (it == obj.end()) {
      if (!optional) w.At(name).Fail("missing");
      return;
    }
    Read(*it, field, w.At(name));
  });
  CheckKeys(obj, known, w);
  if constexpr (requires(const R& r) { r.Check(w); }) out.Check(w);
}

template <Record T>
void Read(const json& j, T& out, const Where& w) {
  ReadRecord(&j, out, w);
}

// Range checks for a record's Check(where): each fails naming the field.
void CheckIndex(int value, size_t count, const Where& w);  // 0 <= value < count
void CheckPositive(float value, const Where& w);           // value > 0
void CheckAtLeast(int value, int least, const Where& w);
void CheckNotEmpty(size_t size, const Where& w);
void CheckRange(float value, float lo, float hi, const Where& w);  // lo <= value <= hi
void CheckRange(int value, int lo, int hi, const Where& w);

}  // namespace mischief
