/*
 * Checks JSON values strictly and converts them to game types, stopping at the first problem by
 * throwing a DataError. A Where travels down with the value: At returns a longer copy for each
 * member or element, and Fail turns the place reached into the exception. Compound readers call
 * the scalar ones for their elements, so an error inside a colour or point names the exact index.
 * The Check functions judge values already read and use the same Where.
 */
#include "game/core/DataSetReader.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/store/JsonDocument.h"

namespace mischief {
namespace {
// Leaves out the parts that do not apply: entry 3 with field "size" gives "file: entry 3: field
// size: problem", while entry -1 with no field gives "file: problem".
std::string Describe(const std::string& file, int entry, const std::string& field,
                     const std::string& problem) {
  std::string s = file;
  if (entry >= 0) s += ": entry " + std::to_string(entry);
  if (!field.empty()) s += ": field " + field;
  return s + ": " + problem;
}
}  // namespace

// The base class is initialised first, so Describe sees the strings before the members below move
// them away.
DataError::DataError(std::string f, int e, std::string fld, const std::string& problem)
    : std::runtime_error(Describe(f, e, fld, problem)),
      file(std::move(f)),
      entry(e),
      field(std::move(fld)) {}

void Where::Fail(const std::string& problem) const {
  throw DataError(file, entry, field, problem);
}

// Extends a copy, so the caller's Where can be reused for sibling fields. "dataSet" then
// "TargetIndex" gives "dataSet.TargetIndex"; at the top level there is no leading dot.
Where Where::At(const std::string& name) const {
  Where w = *this;
  w.field = field.empty() ? name : field + "." + name;
  return w;
}

// An index joins without a dot: "points" becomes "points[2]".
Where Where::At(size_t index) const {
  Where w = *this;
  w.field += "[" + std::to_string(index) + "]";
  return w;
}

json ParseJson(const std::string& text, const std::string& file) {
  std::string why;
  std::optional<json> doc = eng::ParseJsonDocument(text, DATA_FILE_LIMITS, &why);
  if (!doc) throw DataError(file, -1, "", why);
  return std::move(*doc);
}

json ReadJsonFile(const std::string& path, eng::FileOps& fs) {
  std::optional<std::string> text;
  try {
    text = fs.Read(path, DATA_FILE_LIMITS.maxBytes);
  } catch (const std::exception& e) {
    throw DataError(path, -1, "", std::string("cannot be read: ") + e.what());
  }
  if (!text) throw DataError(path, -1, "", "file not found");
  return ParseJson(*text, path);
}

const json& Object(const json& j, const Where& w) {
  if (!j.is_object()) w.Fail("expected an object");
  return j;
}

void CheckKeys(const json& j, const std::set<std::string>& allowed, const Where& w) {
  for (auto& [key, value] : j.items())
    if (!allowed.count(key)) w.At(key).Fail("unknown field");
}

// The result refers into j, so it is valid only while j lives unchanged. A j that is not an object
// also ends in "missing", since find then returns end().
const json& Required(const json& j, const char* name, const Where& w) {
  auto it = j.find(name);
  if (it == j.end()) w.At(name).Fail("missing");
  return *it;
}

void Read(const json& j, int& out, const Where& w) {
  bool ok = false;
  // Unsigned values are tested first because is_number_integer is true for them too, and reading a
  // huge one as int64_t could wrap to an acceptable number. 2147483648 is refused here, and 3.0
  // matches neither branch because it is stored as a float.
  if (j.is_number_unsigned())
    ok = j.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
  else if (j.is_number_integer())
    ok = j.get<int64_t>() >= std::numeric_limits<int>::min() &&
         j.get<int64_t>() <= std::numeric_limits<int>::max();
  if (!ok) w.Fail("expected a 32-bit integer");
  out = j.get<int>();
}

void Read(const json& j, bool& out, const Where& w) {
  if (!j.is_boolean()) w.Fail("expected true or false");
  out = j.get<bool>();
}

void Read(const json& j, float& out, const Where& w) {
  if (!j.is_number()) w.Fail("expected a number");
  double d = j.get<double>();
  // The range is tested as a double before narrowing: 1e39 is a valid double but does not fit a
  // float. The negated comparison also refuses NaN.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) w.Fail("number out of range");
  out = static_cast<float>(d);
}

void Read(const json& j, std::string& out, const Where& w) {
  if (!j.is_string()) w.Fail("expected a string");
  out = j.get<std::string>();
}

void Read(const json& j, AssetRef& out, const Where& w) {
  if (!j.is_string() || j.get<std::string>().empty()) w.Fail("expected a resource path");
  out.path = j.get<std::string>();
}

void Read(const json& j, eng::Color& out, const Where& w) {
  if (!j.is_array() || j.size() != 4) w.Fail("expected a colour [r, g, b, a]");
  // Elements are written as they are read, so a failure at index 2 leaves the first two already
  // changed in out.
  for (size_t i = 0; i < 4; ++i) Read(j[i], out[static_cast<int>(i)], w.At(i));
}

void Read(const json& j, eng::Vec2& out, const Where& w) {
  if (!j.is_array() || j.size() != 2) w.Fail("expected a point [x, y]");
  for (size_t i = 0; i < 2; ++i) Read(j[i], out[static_cast<int>(i)], w.At(i));
}

void Read(const json& j, eng::Vec3& out, const Where& w) {
  if (!j.is_array() || j.size() != 3) w.Fail("expected a point [x, y, z]");
  for (size_t i = 0; i < 3; ++i) Read(j[i], out[static_cast<int>(i)], w.At(i));
}

void CheckIndex(int value, size_t count, const Where& w) {
  // The signed cast keeps the message readable for an empty list: count 0 prints "outside 0..-1"
  // instead of a wrapped huge number.
  if (value < 0 || static_cast<size_t>(value) >= count)
    w.Fail("index " + std::to_string(value) + " outside 0.." +
           std::to_string(static_cast<long long>(count) - 1));
}

void CheckPositive(float value, const Where& w) {
  // Written as a negated comparison so that NaN fails as well; value <= 0 would let it through.
  if (!(value > 0.0f)) w.Fail("must be greater than 0");
}

void CheckAtLeast(int value, int least, const Where& w) {
  if (value < least) w.Fail("must be at least " + std::to_string(least));
}

void CheckNotEmpty(size_t size, const Where& w) {
  if (size == 0) w.Fail("must not be empty");
}

void CheckRange(float value, float lo, float hi, const Where& w) {
  if (!(value >= lo && value <= hi)) {
    std::ostringstream s;
    s << "expected a number in " << lo << ".." << hi;
    w.Fail(s.str());
  }
}

void CheckRange(int value, int lo, int hi, const Where& w) {
  if (value < lo || value > hi)
    w.Fail("expected an integer in " + std::to_string(lo) + ".." + std::to_string(hi));
}

}  // namespace mischief
