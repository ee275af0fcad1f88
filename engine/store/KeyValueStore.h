#pragma once
#include <climits>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/store/FileOps.h"
#include "engine/store/StoreWriter.h"

namespace eng {

enum class StoreValueType { Int, Float, Bool, String };

// What a key of a store may hold: its type and, for integers, the values a reader accepts.
struct StoreKeyRule {
  StoreValueType type;
  int min = INT_MIN, max = INT_MAX;
  StoreKeyRule(StoreValueType t) : type(t) {}  // NOLINT: a plain type is a rule too
  StoreKeyRule(StoreValueType t, int lo, int hi) : type(t), min(lo), max(hi) {}
};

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
// store starts empty. Either way one diagnostic line naming the file goes to eng::LogLine. A file
// larger than MAX_FILE_BYTES counts as damaged without being read. Loading never throws and never
// deletes a file.
class KeyValueStore {
 public:
  // Keys with a fixed type: a stored value of another type marks the file as damaged, and a
  // setter of another type is refused. An integer outside the key's range reads as the default
  // (one diagnostic line per key) and is refused by the setter, so a hand-edited or damaged value
  // never reaches the program's arithmetic.
  using Schema = std::map<std::string, StoreKeyRule, std::less<>>;
  static constexpr size_t MAX_FILE_BYTES = size_t(1) << 20;
  // Told the outcome of every Save (error empty on success). When set, Save leaves reporting a
  // failure to it instead of writing a diagnostic line itself.
  using SaveObserver = std::function<void(const KeyValueStore& store, const std::string& error)>;

  explicit KeyValueStore(std::string path, Schema schema = {},
                         FileOps& fs = PosixFileOps::Shared());
  // Hands what is still being written over to the observer first (see SetWriter).
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  void Load();
  // False (with a diagnostic line, or a call of the observer) when the file could not be written
  // or the document would exceed MAX_FILE_BYTES; the values in memory stay and the files on disk
  // keep their last good state. A stale <file>.tmp is removed first; the new one is created
  // without following links.
  //
  // With a writer (SetWriter), Save makes the document on the calling thread and leaves the
  // file steps to the writer's thread: true then means handed over, and the outcome reaches the
  // observer (or the diagnostic line) when the writer delivers it. `tiedToPrevious`: written
  // only if the writer's previous job (another store's, say) succeeded.
  bool Save(bool tiedToPrevious = false);
  void SetSaveObserver(SaveObserver observer) { observer_ = std::move(observer); }
  // Saves through `writer` (null: on the calling thread). The writer must outlive the store.
  void SetWriter(StoreWriter* writer) { writer_ = writer; }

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
  // The file steps of a save; throws on failure.
  static void Write(FileOps& fs, const std::string& path, const std::string& text);
  bool CheckSet(std::string_view key, StoreValueType type);
  void Report(const std::string& error);
  void WrongType(std::string_view key, const char* wanted) const;
  std::string SetAside(const std::string& file);
  std::optional<nlohmann::json> TryRead(const std::string& file, bool& present, std::string& why);

  std::string path_;
  Schema schema_;
  FileOps& fs_;
  SaveObserver observer_;
  StoreWriter* writer_ = nullptr;
  nlohmann::json values_ = nlohmann::json::object();
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace eng
