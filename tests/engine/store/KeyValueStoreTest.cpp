/*
 * Tests a key-value store kept as one JSON file, with emphasis on what remains on disk after
 * damage or an interrupted save. Values are set in memory and reach the disk only through Save,
 * which writes a temporary file, renames it over the main file and then renews the backup the same
 * way. Load falls back to the backup when the main file is unusable, and keeps the damaged bytes
 * under a numbered name. Each test works in its own temporary directory, and the fixture captures
 * log lines so that tests can count and read the diagnostics.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/JsonDocument.h"
#include "engine/store/KeyValueStore.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
void WriteAll(const std::string& path, const std::string& data) {
  // The temporary stream closes at the end of the statement, so the data is in the file when the
  // function returns.
  std::ofstream(path, std::ios::binary) << data;
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable array and not a string
    // literal.
    char tmpl[] = "/tmp/mischief-store-XXXXXX";
    dir = mkdtemp(tmpl);
    file = dir + "/save.json";
    previousSink = SetLogSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override {
    // The installed sink captures this, so it has to be replaced before the fixture goes away.
    SetLogSink(previousSink);
    fs::remove_all(dir);
  }
  // Opens a second store on the same file, so the result comes from disk and not from the memory
  // of the store under test.
  int Reloaded(const std::string& key, int def, const KeyValueStore::Schema& schema = {}) {
    KeyValueStore s(file, schema);
    s.Load();
    return s.GetInt(key, def);
  }

  std::string dir, file;
  std::vector<std::string> lines;
  LogSink previousSink;
};

TEST_F(StoreTest, ValuesOfEveryTypeSurviveAFreshLoad) {
  KeyValueStore a(file);
  a.Load();
  EXPECT_EQ(a.size(), 0u);  // missing file: empty, silently
  a.SetInt("i", -7);
  a.SetInt("max", 2147483647);
  a.SetFloat("f", 0.1f);
  a.SetBool("b", true);
  a.SetString("s", "h\xc3\xa9llo \"quoted\"");
  ASSERT_TRUE(a.Save());
  a.SetInt("i", 99);  // not saved

  KeyValueStore b(file);
  b.Load();
  EXPECT_EQ(b.GetInt("i", 0), -7);
  EXPECT_EQ(b.GetInt("max", 0), 2147483647);
  // Compared exactly: the JSON text must carry enough digits to give back the same float.
  EXPECT_EQ(b.GetFloat("f", 0), 0.1f);
  EXPECT_TRUE(b.GetBool("b", false));
  EXPECT_EQ(b.GetString("s", ""), "h\xc3\xa9llo \"quoted\"");
  EXPECT_FALSE(b.HasKey("absent"));
  EXPECT_EQ(b.GetInt("absent", 42), 42);
  b.DeleteKey("i");
  EXPECT_FALSE(b.HasKey("i"));
  EXPECT_TRUE(lines.empty());
}

TEST_F(StoreTest, TheBackupHoldsTheLastSaveSoADamagedFileLosesNothing) {
  KeyValueStore s(file);
  for (int value : {1, 2}) {
    s.SetInt("A", value);
    ASSERT_TRUE(s.Save());
    KeyValueStore bak(file + ".bak");
    bak.Load();
    // Checked after each save: the backup holds the value just written, not the one before it.
    EXPECT_EQ(bak.GetInt("A", 0), value);
  }
  EXPECT_FALSE(fs::exists(file + ".tmp"));
  // Damaged in place (a link as backup would share it): the last value comes back.
  std::ofstream(file, std::ios::trunc) << "{\"A\": ";
  lines.clear();
  // 2 can only come from the backup; -1 would mean the store started empty.
  EXPECT_EQ(Reloaded("A", -1), 2);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("recovered from"), std::string::npos) << lines[0];
}

// Runs the real file system but stops at one chosen step, as a crash would.
class CrashingFileOps final : public FileOps {
 public:
  // Steps count from 0, so -1 matches none and lets everything through.
  int crashAt = -1;  // index of the step that does not complete
  bool tearWrite = false;
  int step = 0;

  // Reads take no step number, so they do not shift the numbering of the operations that change
  // the disk.
  std::optional<std::string> Read(const std::string& p, size_t max) override {
    return real().Read(p, max);
  }
  bool Exists(const std::string& p) override {
    Step();
    return real().Exists(p);
  }
  void WriteNew(const std::string& p, const std::string& d) override {
    // A torn write leaves the first half behind before the step fails: of 20 bytes, 10 reach the
    // disk. The test comes before Step, which advances the counter.
    if (step == crashAt && tearWrite) real().WriteNew(p, d.substr(0, d.size() / 2));
    Step();
    real().WriteNew(p, d);
  }
  void SyncFile(const std::string& p) override {
    Step();
    real().SyncFile(p);
  }
  void Link(const std::string& f, const std::string& t) override {
    Step();
    real().Link(f, t);
  }
  void Rename(const std::string& f, const std::string& t) override {
    Step();
    real().Rename(f, t);
  }
  void Remove(const std::string& p) override {
    Step();
    real().Remove(p);
  }
  void SyncDir(const std::string& d) override {
    Step();
    real().SyncDir(d);
  }
  void CreateDirectories(const std::string& d) override {
    Step();
    real().CreateDirectories(d);
  }

 private:
  static PosixFileOps& real() { return PosixFileOps::Shared(); }
  void Step() {
    // The number is compared before it is increased, so crashAt 0 stops the first call. Only one
    // call throws; whatever the store does afterwards reaches the real file system.
    if (step++ == crashAt) throw std::runtime_error("simulated crash");
  }
};

// Replays a save with a failure at each of its steps and then reads the directory with a fresh
// store on the real file operations.
TEST_F(StoreTest, WriteInterruptedAtAnyStepLeavesOldOrNewValue) {
  // Steps of a save: create dir, remove a stale tmp, write tmp, flush tmp, rename over the file,
  // flush dir, then write, flush, rename and flush for the backup.
  struct Case {
    int crashAt;
    bool tear;
    bool fileExisted;
  };
  std::vector<Case> cases;
  for (int k = 0; k < 10; ++k) cases.push_back({k, false, true});
  for (int k = 0; k < 10; ++k) cases.push_back({k, false, false});
  // 2 and 6 are the two writes, of the temporary file and of the backup; no other step can be
  // torn.
  for (int k : {2, 6}) {
    cases.push_back({k, true, true});
    cases.push_back({k, true, false});
  }

  for (const Case& c : cases) {
    SCOPED_TRACE("crash at step " + std::to_string(c.crashAt) + (c.tear ? " (torn)" : "") +
                 (c.fileExisted ? " over a file" : " on first save"));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const int oldValue = c.fileExisted ? 1 : -1;  // -1: the default of a fresh store
    if (c.fileExisted) {
      KeyValueStore first(file);
      // The 0 is there to be outdated: if a stale document came back later, 0 would match neither
      // the old value 1 nor the new value 2.
      first.SetInt("A", 0);
      ASSERT_TRUE(first.Save());
      first.SetInt("A", 1);
      ASSERT_TRUE(first.Save());  // a backup exists too
    }
    CrashingFileOps crashing;
    crashing.crashAt = c.crashAt;
    crashing.tearWrite = c.tear;
    KeyValueStore s(file, {}, crashing);
    s.Load();
    s.SetInt("A", 2);
    s.SetInt("B", 2);
    // Drops what Load may have logged, so the count below covers the save alone.
    lines.clear();
    bool saved = s.Save();
    EXPECT_EQ(s.GetInt("A", 0), 2);  // memory keeps the new value either way

    int after = Reloaded("A", -1);
    // On a first save the old state is no file at all, which reads as -1.
    EXPECT_TRUE(after == oldValue || after == 2) << after;
    // The backup, too, holds the old or the new document, whole.
    if (fs::exists(file + ".bak")) {
      KeyValueStore bak(file + ".bak");
      bak.Load();
      const int backed = bak.GetInt("A", -1);
      // Here too a half-written document would fail, because it would load as empty or not at all.
      EXPECT_TRUE(backed == oldValue || backed == 2) << backed;
    }
    if (!saved) {
      EXPECT_EQ(lines.size(), 1u);  // the failure is reported
      // The store goes on working: the next save lands.
      crashing.crashAt = -1;
      ASSERT_TRUE(s.Save());
      EXPECT_EQ(Reloaded("A", -1), 2);
    }
  }
}

TEST_F(StoreTest, DamagedFileIsRecoveredWithOneDiagnosticLine) {
  // With A declared as an int, a file that is valid JSON but holds the wrong type counts as
  // damaged.
  const KeyValueStore::Schema schema{{"A", StoreValueType::Int}};
  const std::string good = R"({"A": 1})";
  struct Case {
    const char* name;
    // No value means the file is not created, which differs from an empty file: only an existing
    // file leaves bytes to set aside.
    std::optional<std::string> main, bak;
    int expected;  // -1: started empty
    const char* lineHas;
  };
  // The garbage case gives its length, 3 + 7 = 10, because its first byte is a NUL that would end
  // a C string. The out-of-range int, 3000000000, lies above 2147483647. The padding alone equals
  // the size limit, so the text around it pushes that file over.
  const std::vector<Case> cases = {
      {"truncated", std::string(R"({"A": 2, "B)"), good, 1, "recovered from"},
      {"empty file", std::string(""), good, 1, "recovered from"},
      {"garbage", std::string("\x00\xff\x13garbage", 10), good, 1, "recovered from"},
      {"not an object", std::string("[1, 2]"), good, 1, "recovered from"},
      {"nested value", std::string(R"({"A": {"x": 1}})"), good, 1, "recovered from"},
      {"wrong type for the schema", std::string(R"({"A": "two"})"), good, 1, "recovered from"},
      {"int out of range", std::string(R"({"A": 3000000000})"), good, 1, "recovered from"},
      {"nested 100000 deep", "{\"A\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
       good, 1, "nested deeper than 64 levels"},
      {"larger than the limit",
       R"({"A": 2, "pad": ")" + std::string(KeyValueStore::MAX_FILE_BYTES, 'x') + R"("})", good, 1,
       "larger than 1048576 bytes"},
      {"missing, backup good", std::nullopt, good, 1, "is missing; recovered from"},
      {"backup also bad", std::string("{\"A\":"), std::string("nope"), -1, "starting empty"},
      {"no backup", std::string("nope"), std::nullopt, -1, "starting empty"},
      {"missing, backup bad", std::nullopt, std::string("[]"), -1, "starting empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh directory per case makes the first free name for the damaged copy .damaged-1 each
    // time.
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (c.main) WriteAll(file, *c.main);
    if (c.bak) WriteAll(file + ".bak", *c.bak);
    lines.clear();
    KeyValueStore s(file, schema);
    s.Load();
    EXPECT_EQ(s.GetInt("A", -1), c.expected);
    // Exactly one line per load, even when both the main file and the backup are bad.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.lineHas), std::string::npos) << lines[0];
    // Nothing is lost: the damaged bytes are kept aside, the good backup stays.
    if (c.main) {
      EXPECT_EQ(ReadAll(file + ".damaged-1"), *c.main);
    }
    if (c.expected == 1) {
      // Recovery only reads the backup; its bytes stay as they were.
      EXPECT_EQ(ReadAll(file + ".bak"), good);
    }

    // Saving after recovery keeps a good backup and loads cleanly.
    s.SetInt("A", 5);
    ASSERT_TRUE(s.Save());
    s.SetInt("A", 6);
    // The second save replaces a main file and a backup that the first one wrote, so both ends of
    // the cycle are covered.
    ASSERT_TRUE(s.Save());
    lines.clear();
    EXPECT_EQ(Reloaded("A", -1, schema), 6);
    // A silent load shows that the repaired file no longer needs recovery.
    EXPECT_TRUE(lines.empty());
    KeyValueStore bak(file + ".bak", schema);
    bak.Load();
    EXPECT_EQ(bak.GetInt("A", -1), 6);
  }
}

TEST_F(StoreTest, SetAsideNeverOverwritesAnEarlierDamagedCopy) {
  WriteAll(file, "first");
  WriteAll(file + ".damaged-1", "older");
  KeyValueStore s(file);
  s.Load();
  // The number moves on to the first free one, so the older copy keeps its content.
  EXPECT_EQ(ReadAll(file + ".damaged-1"), "older");
  EXPECT_EQ(ReadAll(file + ".damaged-2"), "first");
}

TEST_F(StoreTest, WrongTypedReadGivesDefaultAndLogsOncePerKey) {
  WriteAll(file, R"({"s": "x", "f": 2.5, "i": 3, "big": 1e300, "b": 1})");
  KeyValueStore s(file);
  s.Load();
  EXPECT_TRUE(lines.empty());  // without a schema these are well-formed values
  EXPECT_EQ(s.GetInt("s", 7), 7);
  // The repeated read gives the default again but adds no second line to the count below.
  EXPECT_EQ(s.GetInt("s", 7), 7);
  EXPECT_EQ(s.GetInt("f", 7), 7);            // a fraction is no int
  EXPECT_EQ(s.GetFloat("i", 0), 3.0f);       // an int reads as a float
  // A float ends near 3.4e38, so 1e300 cannot be converted and the default is returned.
  EXPECT_EQ(s.GetFloat("big", 1.5f), 1.5f);  // beyond float range
  // The number 1 is not taken for true.
  EXPECT_FALSE(s.GetBool("b", false));
  EXPECT_EQ(s.GetString("i", "d"), "d");
  EXPECT_EQ(lines.size(), 5u);  // s, f, big, b, i: once each
}

TEST_F(StoreTest, SettersRefuseValuesTheFileCouldNotHoldBack) {
  KeyValueStore s(file, {{"A", StoreValueType::Int}});
  EXPECT_FALSE(s.SetString("A", "two"));
  // JSON has no notation for NaN or infinity, so they are refused on setting and f never enters
  // the document.
  EXPECT_FALSE(s.SetFloat("f", std::nanf("")));
  EXPECT_FALSE(s.SetFloat("f", INFINITY));
  // Bytes that are not valid UTF-8 are accepted, and the saved file still loads. Below, only the
  // key is checked, not that the bytes come back unchanged.
  EXPECT_TRUE(s.SetString("bad utf8", "\xff\xfe"));
  EXPECT_EQ(lines.size(), 3u);
  ASSERT_TRUE(s.Save());
  lines.clear();
  KeyValueStore b(file, {{"A", StoreValueType::Int}});
  b.Load();
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(b.HasKey("A"));
  EXPECT_FALSE(b.HasKey("f"));
  EXPECT_TRUE(b.HasKey("bad utf8"));
}

TEST_F(StoreTest, IntegersOutsideTheirRangeReadAsTheDefaultAndAreNotStored) {
  // An entry may add a lowest and a highest value to its type; both ends are allowed. Any has a
  // type only, so -5 passes there.
  const KeyValueStore::Schema schema{{"Level", {StoreValueType::Int, 0, 1000}},
                                     {"Any", StoreValueType::Int}};
  WriteAll(file, R"({"Level": -5, "Any": -5})");
  KeyValueStore s(file, schema);
  s.Load();
  EXPECT_TRUE(lines.empty());  // the file is well-formed: only the value is refused
  EXPECT_EQ(s.GetInt("Level", 0), 0);
  EXPECT_EQ(s.GetInt("Level", 0), 0);
  EXPECT_EQ(s.GetInt("Any", 0), -5);
  // Level was refused twice but is reported once, and Any was accepted.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"Level\" is not a whole number from 0 to 1000"), std::string::npos)
      << lines[0];
  EXPECT_FALSE(s.SetInt("Level", 1001));
  EXPECT_TRUE(s.SetInt("Level", 1000));
  EXPECT_EQ(s.GetInt("Level", 0), 1000);
}

TEST_F(StoreTest, TemporaryFileIsCreatedWithoutFollowingAPlantedLink) {
  WriteAll(dir + "/victim", "precious");
  // Opening this existing name for writing would go through the link and change victim. Removing
  // the name first takes away only the link.
  fs::create_symlink(dir + "/victim", file + ".tmp");
  KeyValueStore s(file);
  s.SetInt("A", 1);
  ASSERT_TRUE(s.Save());
  EXPECT_EQ(ReadAll(dir + "/victim"), "precious");
  // Had the link itself been renamed into place, the save file would now be a link to victim.
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(Reloaded("A", 0), 1);
}

// A directory where the temporary file or the backup goes fails the save; the observer hears of
// every outcome and the store reports nothing itself.
TEST_F(StoreTest, EveryBlockedSaveIsReportedToTheObserver) {
  for (const char* blocked : {".tmp", ".bak"}) {
    SCOPED_TRACE(blocked);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<std::string> outcomes;
    KeyValueStore s(file);
    // The observer gets an empty string for a save that worked and a message for one that failed.
    s.SetSaveObserver([&](const KeyValueStore& store, const std::string& error) {
      EXPECT_EQ(&store, &s);
      outcomes.push_back(error);
    });
    s.SetInt("A", 1);
    ASSERT_TRUE(s.Save());
    // After a good save .bak exists and must make way for the directory; .tmp was renamed away,
    // and removing a missing file is no error.
    fs::remove(file + blocked);
    fs::create_directory(file + blocked);
    s.SetInt("A", 2);
    EXPECT_FALSE(s.Save());
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0], "");
    EXPECT_NE(outcomes[1], "");
    EXPECT_TRUE(lines.empty());
    // A blocked .tmp stops the save before the main file changes, so the old 1 is still there. The
    // backup comes after that rename, so no old value is expected in the .bak case.
    if (std::string(blocked) == ".tmp") {
      EXPECT_EQ(Reloaded("A", 0), 1);
    }
    fs::remove(file + blocked);
    // Memory still held 2 after the failure, so saving again needs no new SetInt.
    EXPECT_TRUE(s.Save());  // the next write retries the whole document
    EXPECT_EQ(Reloaded("A", 0), 2);
  }
}

TEST_F(StoreTest, DataDirectoryRules) {
  EXPECT_EQ(DefaultDataDirectory("/x", "/h"), "/x/mischief");
  EXPECT_EQ(DefaultDataDirectory(nullptr, "/h"), "/h/.local/share/mischief");
  EXPECT_EQ(DefaultDataDirectory("", "/h"), "/h/.local/share/mischief");
  // A relative path is ignored in favour of the one under the home directory.
  EXPECT_EQ(DefaultDataDirectory("relative", "/h"), "/h/.local/share/mischief");
  SetDataDirectoryOverride(dir + "/deep/er");
  // An override is used exactly as given, with nothing appended, and its missing levels are
  // created.
  EXPECT_EQ(DataDirectory(), dir + "/deep/er");
  EXPECT_TRUE(fs::is_directory(dir + "/deep/er"));
  // The override is global, and TearDown is about to delete the directory it names.
  SetDataDirectoryOverride("");
}

}  // namespace
}  // namespace eng
