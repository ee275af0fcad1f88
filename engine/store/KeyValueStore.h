#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/store/FileOps.h"

namespace eng {

enum class StoreValueType { Int, Float, Bool, String };

// A persistent map from string keys to typed values (32-bit int, float, bool, string), kept as one
// JSON object in one file. Load reads the file once; reads come from memory; Save writes the whole
// document crash-safely, twice:
//   <file>.tmp written and flushed -> renamed over <file> -> the directory flushed -> the same
//   again for <file>.bak.
// A crash at any step leaves <file> (or, before the first save, nothing) holding the old or the
// new document, and <file>.bak the old or the new one too: the backup holds the last good save.
//
// A damaged file (unreadable, truncated, not JSON, not an object, a value that is not one of the
// four types, or a value whose type differs from the schema) is recovered from <file>.bak; when
// that is damaged or missing too, the damaged file is set aside as <file>.damaged-<n> and the
// store starts empty. Either way one diagnostic line naming the file goes to eng::LogLine. Loading
// never throws and never deletes a file.
class KeyValueStore {
 public:
  // Keys with a fixed type: a stored value of another type marks the file as damaged, and a
  // setter of another type is refused.
  using Schema = std::map<std::string, StoreValueType, std::less<>>;

  explicit KeyValueStore(std::string path, Schema schema = {},
                         FileOps& fs = PosixFileOps::Shared());

  void Load();
  // False (with a diagnostic line) when the file could not be written; the values in memory stay
  // and the files on disk keep their last good state.
  bool Save();

  bool HasKey(std::string_view key) const;
  // A missing key gives the default. A value of another type also gives the default, with one
  // diagnostic line per key.
  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  bool GetBool(std::string_view key, bool defaultValue) const;
  std::string GetString(std::string_view key, const std::string& defaultValue) const;

  // Change memory only; Save writes. A value that breaks the schema, or a float that is not
  // finite (JSON cannot hold it), is refused with a diagnostic line and returns false.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetBool(std::string_view key, bool value);
  bool SetString(std::string_view key, const std::string& value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const std::string& path() const { return path_; }
  size_t size() const { return values_.size(); }

  // Checks one store document; on damage returns nullopt and the reason in *why.
  static std::optional<nlohmann::json> Parse(std::string_view text, const Schema& schema,
                                             std::string* why);

 private:
  bool CheckSet(std::string_view key, StoreValueType type);
  void WrongType(std::string_view key, const char* wanted) const;
  std::string SetAside(const std::string& file);
  std::optional<nlohmann::json> TryRead(const std::string& file, bool& present, std::string& why);

  std::string path_;
  Schema schema_;
  FileOps& fs_;
  nlohmann::json values_ = nlohmann::json::object();
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace eng
