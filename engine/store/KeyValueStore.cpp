/*
 * Keeps a flat JSON object in memory and moves it to and from disk. Load takes the main file if it
 * parses, otherwise the backup, and renames damaged files out of the way; getters and setters then
 * work on values_ alone. Save turns values_ into text and either runs Write at once or queues it
 * on the StoreWriter, with the outcome going through Report in each case. The schema is applied at
 * three points: Parse checks types, GetInt checks ranges, and the setters check what they are
 * given before they store it.
 */
#include "engine/store/KeyValueStore.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <limits>

#include "engine/scene/Log.h"
#include "engine/store/JsonDocument.h"

namespace eng {
namespace {

using json = nlohmann::json;

// The unsigned case comes first because is_number_integer is also true for unsigned values, and
// reading a huge one as int64_t would wrap: 18446744073709551615 would become -1 and pass. The
// parser stores non-negative integers as unsigned and negative ones as signed, so both branches
// are in use.
bool IsInt32(const json& v) {
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
  if (v.is_number_integer()) {
    int64_t i = v.get<int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
  }
  return false;
}

// Int is strict and Float is lenient: 3 satisfies a Float rule, but 3.0 is stored as a
// floating-point number and fails an Int rule.
bool Matches(const json& v, StoreValueType t) {
  switch (t) {
    case StoreValueType::Int:
      return IsInt32(v);
    case StoreValueType::Float:
      return v.is_number();
    case StoreValueType::Bool:
      return v.is_boolean();
    case StoreValueType::String:
      return v.is_string();
  }
  return false;
}

const char* TypeName(StoreValueType t) {
  switch (t) {
    case StoreValueType::Int:
      return "a 32-bit integer";
    case StoreValueType::Float:
      return "a number";
    case StoreValueType::Bool:
      return "a boolean";
    case StoreValueType::String:
      return "a string";
  }
  return "?";
}

bool InRange(int value, const StoreKeyRule& rule) {
  return value >= rule.min && value <= rule.max;
}

std::string RangeText(const StoreKeyRule& rule) {
  return "a whole number from " + std::to_string(rule.min) + " to " + std::to_string(rule.max);
}

// A bare file name such as "save.json" has an empty parent path; "." stands in for it so that the
// directory steps of Write have a directory to work on.
std::string DirOf(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  return dir.empty() ? "." : dir;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path, Schema schema, FileOps& fs)
    : path_(std::move(path)), schema_(std::move(schema)), fs_(fs) {}

// Range rules are not applied here: an integer of the right type but outside its range leaves the
// document valid, and GetInt answers with the default for that one key. A wrong type, by contrast,
// rejects the whole document.
std::optional<json> KeyValueStore::Parse(std::string_view text, const Schema& schema,
                                         std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<json> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (text.empty()) return fail("empty file");
  std::string problem;
  std::optional<json> doc = ParseJsonDocument(text, JsonLimits{MAX_FILE_BYTES, 64}, &problem);
  if (!doc) return fail(problem);
  if (!doc->is_object()) return fail("not a JSON object");
  // Nested arrays, objects and null are refused even for keys the schema does not know, so each
  // value in an accepted document is one a getter can handle. Unknown keys with plain values are
  // kept and are written back by the next Save.
  for (auto& [key, value] : doc->items()) {
    if (!(value.is_number() || value.is_boolean() || value.is_string()))
      return fail("value of \"" + key + "\" is not a number, boolean or string");
    auto it = schema.find(key);
    if (it != schema.end() && !Matches(value, it->second.type))
      return fail("value of \"" + key + "\" is not " + TypeName(it->second.type));
  }
  return doc;
}

// Separates three outcomes: a document, no file (nullopt with present false), and a damaged file
// (nullopt with present true and a reason in why). A read that throws counts as present, so Load
// treats an unreadable file as damaged and not as a fresh install.
std::optional<json> KeyValueStore::TryRead(const std::string& file, bool& present,
                                           std::string& why) {
  present = false;
  std::optional<std::string> text;
  try {
    text = fs_.Read(file, MAX_FILE_BYTES);
  } catch (const std::exception& e) {
    present = true;
    why = e.what();
    return std::nullopt;
  }
  if (!text) return std::nullopt;
  present = true;
  return Parse(*text, schema_, &why);
}

// Takes the first free number, so earlier damaged copies are not overwritten. The name is built
// from path_ even when the backup is moved: if main and backup are both damaged and no copies
// exist yet, they become .damaged-1 and .damaged-2. Throws when all 9999 names are taken.
std::string KeyValueStore::SetAside(const std::string& file) {
  for (int n = 1; n < 10000; ++n) {
    std::string aside = path_ + ".damaged-" + std::to_string(n);
    if (fs_.Exists(aside)) continue;
    fs_.Rename(file, aside);
    return aside;
  }
  throw std::runtime_error("too many damaged copies of " + path_);
}

void KeyValueStore::Load() {
  // Reset before reading, so a second Load keeps nothing from the first, and keys that were
  // already warned about can be reported again.
  values_ = json::object();
  warned_.clear();
  const std::string bak = path_ + ".bak";
  bool mainPresent = false, bakPresent = false;
  std::string mainWhy, bakWhy;
  // A good main file ends the load here without the backup being opened, so damage to the backup
  // alone goes unreported.
  if (auto doc = TryRead(path_, mainPresent, mainWhy)) {
    values_ = std::move(*doc);
    return;
  }
  auto bakDoc = TryRead(bak, bakPresent, bakWhy);
  // Neither file exists, which is normal on first use: the store stays empty and nothing is
  // logged.
  if (!mainPresent && !bakPresent) return;  // a fresh install

  std::string state = mainPresent ? "is damaged (" + mainWhy + ")" : "is missing";
  try {
    if (bakDoc) {
      values_ = std::move(*bakDoc);
      // The damaged file goes out of the way so the next save does not make it the backup.
      std::string aside = mainPresent ? "; damaged copy kept as " + SetAside(path_) : "";
      LogLine("Store " + path_ + " " + state + "; recovered from " + bak + aside);
      return;
    }
    std::string kept;
    if (mainPresent) kept += " " + SetAside(path_);
    if (bakPresent) kept += " " + SetAside(bak);
    LogLine("Store " + path_ + " " + state + " and its backup " +
            (bakPresent ? "is damaged (" + bakWhy + ")" : "is missing") +
            "; starting empty; damaged copies kept as" + kept);
  } catch (const std::exception& e) {
    LogLine("Store " + path_ + " " + state +
            "; starting empty; could not set it aside: " + e.what());
  }
}

// Queued outcomes hold a pointer to this store, so they must be delivered while its members still
// exist. Drain also delivers the outcomes of other stores that share the writer, on this thread.
KeyValueStore::~KeyValueStore() {
  if (writer_) writer_->Drain();
}

// The text is built before any file is touched, so a document that is too large leaves the disk as
// it was. Invalid UTF-8 in a string is replaced in the output and does not make the dump throw.
bool KeyValueStore::Save(bool tiedToPrevious) {
  std::string text;
  try {
    text = values_.dump(2, ' ', false, json::error_handler_t::replace);
    text += '\n';
    if (text.size() > MAX_FILE_BYTES)
      throw std::length_error("the document would be larger than " +
                              std::to_string(MAX_FILE_BYTES) + " bytes");
  } catch (const std::exception& e) {
    Report(e.what());
    return false;
  }
  if (writer_) {
    // The write job owns copies of the path and the text and refers to fs_ directly, so the
    // writer's thread does not touch the store, and later setters cannot change what is being
    // saved. Only the outcome callback uses this, and it runs in Deliver on the thread that calls
    // it.
    writer_->Enqueue([&fs = fs_, path = path_, text = std::move(text)] { Write(fs, path, text); },
                     [this](const std::string& error) { Report(error); }, tiedToPrevious);
    return true;
  }
  try {
    Write(fs_, path_, text);
  } catch (const std::exception& e) {
    Report(e.what());
    return false;
  }
  // An empty error tells the observer that the save succeeded; without an observer, Report stays
  // silent.
  Report("");
  return true;
}

// Static so that it can run on the writer's thread without access to the store's members. The
// order matters: the text is flushed before the rename, so the main name does not come to point at
// half-written data, and the directory is flushed so that the rename itself lasts. The backup is
// started after the main file is finished, so the two are not replaced at the same moment.
void KeyValueStore::Write(FileOps& fs, const std::string& path, const std::string& text) {
  const std::string tmp = path + ".tmp";
  const std::string bak = path + ".bak";
  const std::string dir = DirOf(path);
  fs.CreateDirectories(dir);
  fs.Remove(tmp);
  fs.WriteNew(tmp, text);
  fs.SyncFile(tmp);
  fs.Rename(tmp, path);
  fs.SyncDir(dir);
  // The backup is a copy of its own (a link would share the file's damage) of what was just
  // saved, so a damaged file is recovered at the last save, not the one before.
  fs.WriteNew(tmp, text);
  fs.SyncFile(tmp);
  fs.Rename(tmp, bak);
  fs.SyncDir(dir);
}

void KeyValueStore::Report(const std::string& error) {
  if (observer_)
    observer_(*this, error);
  else if (!error.empty())
    LogLine("Store " + path_ + " could not be saved: " + error);
}

bool KeyValueStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

// The warned_ set is mutable because the const getters record here which keys have been reported,
// so a value read every frame logs one line. Load clears the set, and a successful setter removes
// its key.
void KeyValueStore::WrongType(std::string_view key, const char* wanted) const {
  if (warned_.count(key)) return;
  warned_.emplace(key);
  LogLine("Store " + path_ + ": value of \"" + std::string(key) + "\" is not " + wanted +
          "; using the default");
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (!IsInt32(*it)) {
    WrongType(key, TypeName(StoreValueType::Int));
    return defaultValue;
  }
  const int value = it->get<int>();
  // With a rule of 0 to 10, a stored 11 passes the type check but gives the default here. The
  // stored value is left alone, so a later Save writes 11 back unless the key is set or deleted.
  if (auto rule = schema_.find(key); rule != schema_.end() && !InRange(value, rule->second)) {
    WrongType(key, RangeText(rule->second).c_str());
    return defaultValue;
  }
  return value;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (!it->is_number()) {
    WrongType(key, TypeName(StoreValueType::Float));
    return defaultValue;
  }
  double d = it->get<double>();
  // A double beyond the float range would turn into infinity.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) {
    WrongType(key, "a finite float");
    return defaultValue;
  }
  return static_cast<float>(d);
}

bool KeyValueStore::GetBool(std::string_view key, bool defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (!it->is_boolean()) {
    WrongType(key, TypeName(StoreValueType::Bool));
    return defaultValue;
  }
  return it->get<bool>();
}

std::string KeyValueStore::GetString(std::string_view key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (!it->is_string()) {
    WrongType(key, TypeName(StoreValueType::String));
    return defaultValue;
  }
  return it->get<std::string>();
}

// Keys outside the schema accept any type, and may change type from one set to the next. For keys
// in the schema the match is exact: SetInt on a Float key is refused, although Parse would accept
// an integer there.
bool KeyValueStore::CheckSet(std::string_view key, StoreValueType type) {
  auto it = schema_.find(key);
  if (it == schema_.end() || it->second.type == type) return true;
  LogLine("Store " + path_ + ": refused to set \"" + std::string(key) + "\", which holds " +
          TypeName(it->second.type));
  return false;
}

bool KeyValueStore::SetInt(std::string_view key, int value) {
  if (!CheckSet(key, StoreValueType::Int)) return false;
  if (auto rule = schema_.find(key); rule != schema_.end() && !InRange(value, rule->second)) {
    LogLine("Store " + path_ + ": refused to set \"" + std::string(key) + "\" to " +
            std::to_string(value) + ", which is not " + RangeText(rule->second));
    return false;
  }
  values_[std::string(key)] = value;
  // The key has a good value now, so a later bad one deserves a fresh warning. A std::string is
  // built because erasing by string_view needs a newer standard library than lookup does.
  warned_.erase(std::string(key));
  return true;
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
  if (!CheckSet(key, StoreValueType::Float)) return false;
  // JSON has no infinity or NaN; the library would write null, which Parse rejects, so one such
  // value would make the whole file count as damaged at the next Load.
  if (!std::isfinite(value)) {
    LogLine("Store " + path_ + ": refused to set \"" + std::string(key) +
            "\" to a non-finite value");
    return false;
  }
  values_[std::string(key)] = value;
  warned_.erase(std::string(key));
  return true;
}

bool KeyValueStore::SetBool(std::string_view key, bool value) {
  if (!CheckSet(key, StoreValueType::Bool)) return false;
  values_[std::string(key)] = value;
  warned_.erase(std::string(key));
  return true;
}

bool KeyValueStore::SetString(std::string_view key, const std::string& value) {
  if (!CheckSet(key, StoreValueType::String)) return false;
  values_[std::string(key)] = value;
  warned_.erase(std::string(key));
  return true;
}

void KeyValueStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void KeyValueStore::DeleteAll() {
  // Must be an empty object and not a null value: Parse accepts nothing but an object, so a saved
  // null would read back as damage.
  values_ = json::object();
}

}  // namespace eng
