#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "game/automation/EventLog.h"
#include "game/core/ProgressValues.h"
#include "game/core/Stores.h"

namespace mischief {
namespace {

namespace fs = std::filesystem;

class StoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/mischief-stores-XXXXXX";
    dir = mkdtemp(tmpl);
    Stores::Open(dir);
    previousSink = eng::SetLogSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override {
    eng::SetLogSink(previousSink);
    Stores::Close();
    fs::remove_all(dir);
  }
  std::string dir;
  std::vector<std::string> lines;
  eng::LogSink previousSink;
};

TEST_F(StoresTest, FreshInstallReadsEveryDefault) {
  EXPECT_EQ(int(ClearedLevel::Value), 0);
  EXPECT_EQ(int(SavedClearedLevel::Value), 0);
  EXPECT_EQ(int(TotalCoin::Value), 0);
  EXPECT_EQ(int(RoomLevel::Value), 0);
  for (const StoredKey& k : SaveKeys::All()) {
    SCOPED_TRACE(k.key);
    EXPECT_FALSE(Stores::Get(k.store).HasKey(k.key));
    if (k.defaultValue) {
      EXPECT_EQ(Stores::Get(k.store).GetInt(k.key, *k.defaultValue), *k.defaultValue);
    }
  }
  EXPECT_EQ(SaveStore().GetInt(SaveKeys::TOWN_ITEM_COUNT, 99), 99);
  EXPECT_EQ(SaveStore().GetInt(SaveKeys::ALREADY_RATED, -1), -1);
  EXPECT_TRUE(lines.empty());
}

TEST_F(StoresTest, TheTwoClearedLevelCountersNeverMeet) {
  ClearedLevel::Value = ClearedLevel::Value + 1;  // the first counted level
  EXPECT_EQ(int(ClearedLevel::Value), 1);
  EXPECT_FALSE(SaveStore().HasKey("ClearedLevel"));
  EXPECT_EQ(int(SavedClearedLevel::Value), 0);
  SavedClearedLevel::Value = 5;
  EXPECT_EQ(int(ClearedLevel::Value), 1);

  // Stored at once: a fresh load sees both, each in its own file.
  Stores::Close();
  Stores::Open(dir);
  EXPECT_EQ(int(ClearedLevel::Value), 1);
  EXPECT_EQ(int(SavedClearedLevel::Value), 5);
  EXPECT_TRUE(fs::exists(dir + "/settings.json"));
  EXPECT_TRUE(fs::exists(dir + "/save.json"));
}

#if GTEST_HAS_DEATH_TEST  // a child process: not under node (the browser build's tests)
TEST_F(StoresTest, ValuesWrittenByOneProcessAreReadByTheNext) {
  // The child process writes and ends without any clean-up, as a killed app would.
  EXPECT_EXIT(
      {
        Stores::Open(dir);
        ClearedLevel::Value = 12;
        TotalCoin::Value = 650;
        RoomLevel::Value = 3;
        SaveStore().SetInt(SaveKeys::GDPR_OK, 0);
        SaveStore().Save();
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  Stores::Close();
  Stores::Open(dir);
  EXPECT_EQ(int(ClearedLevel::Value), 12);
  EXPECT_EQ(int(TotalCoin::Value), 650);
  EXPECT_EQ(int(RoomLevel::Value), 3);
  EXPECT_TRUE(SaveStore().HasKey(SaveKeys::GDPR_OK));
  EXPECT_FALSE(SettingsStore().HasKey(SaveKeys::TOTAL_COIN));
}
#endif

TEST_F(StoresTest, ADamagedStoreRecoversItsLastSaveNotTheOneBefore) {
  TotalCoin::Value = 100;
  TotalCoin::Value = 150;  // save.json.bak holds 150 too
  ClearedLevel::Value = 3;
  ClearedLevel::Value = 4;
  Stores::Close();
  std::ofstream(dir + "/save.json") << R"({"TotalCoin": "lots"})";
  std::ofstream(dir + "/settings.json") << R"({"ClearedLevel": )";
  Stores::Open(dir);
  EXPECT_EQ(int(TotalCoin::Value), 150);
  EXPECT_EQ(int(ClearedLevel::Value), 4) << "a damaged settings file costs no level";
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(dir + "/"), std::string::npos);
}

// Memory files that die at a chosen step, as a process killed in the middle of a write: that
// step and every later one fail.
class DyingFileOps final : public eng::FileOps {
 public:
  eng::MemoryFileOps disk;
  int dieAt = -1;
  int steps = 0;
  std::vector<std::string> replaced;  // every store file a save replaced, in order

  std::optional<std::string> Read(const std::string& p, size_t max) override {
    return disk.Read(p, max);
  }
  bool Exists(const std::string& p) override {
    Step();
    return disk.Exists(p);
  }
  void WriteNew(const std::string& p, const std::string& d) override {
    Step();
    disk.WriteNew(p, d);
  }
  void SyncFile(const std::string&) override { Step(); }
  void Link(const std::string& f, const std::string& t) override {
    Step();
    disk.Link(f, t);
  }
  void Rename(const std::string& f, const std::string& t) override {
    Step();
    disk.Rename(f, t);
    if (!t.ends_with(".bak")) replaced.push_back(t);
  }
  void Remove(const std::string& p) override {
    Step();
    disk.Remove(p);
  }
  void SyncDir(const std::string&) override { Step(); }
  void CreateDirectories(const std::string&) override { Step(); }

 private:
  void Step() {
    if (dieAt >= 0 && steps++ >= dieAt) throw std::runtime_error("killed");
  }
};

// A cleared level's pay (save store) and its count (settings store) are one write: wherever a
// kill stops it, the next start sees neither or both, never coins without the count (which
// replays the level and pays it again) nor the count without the coins.
// The same on the writer's thread, where the app writes.
TEST_F(StoresTest, APaidLevelLandsWholeOrNotAtAllWhereverAKillStopsTheWrite) {
  for (const bool background : {false, true}) {
    SCOPED_TRACE(background ? "written in the background" : "written on the calling thread");
    Stores::WriteInBackground(background);
    int stepsOfAWrite = 0;
    for (int dieAt = 0; dieAt < 200; ++dieAt) {
      SCOPED_TRACE("killed at step " + std::to_string(dieAt));
      DyingFileOps fs;
      Stores::Open("d", fs);
      {
        Stores::WriteGroup level;
        TotalCoin::Value = 100;
        ClearedLevel::Value = 2;
      }
      Stores::Flush();
      fs.dieAt = dieAt;
      fs.steps = 0;
      {
        Stores::WriteGroup level;
        TotalCoin::Value = TotalCoin::Value + 50;
        ClearedLevel::Value = ClearedLevel::Value + 1;
      }
      Stores::Flush();  // the writer's thread is done with the disk
      const bool died = fs.steps > dieAt;
      fs.dieAt = -1;
      Stores::Close();
      lines.clear();
      Stores::Open("d", fs);  // the next start
      const int coins = TotalCoin::Value, level = ClearedLevel::Value;
      EXPECT_TRUE((coins == 100 && level == 2) || (coins == 150 && level == 3))
          << coins << " coins at level " << level;
      Stores::Close();
      if (!died) {
        stepsOfAWrite = dieAt;
        EXPECT_EQ(coins, 150);
        break;
      }
    }
    EXPECT_GT(stepsOfAWrite, 10);  // every step of the write was tried
    Stores::WriteInBackground(false);
  }
}

// A cleared level is one store write, the save file's: the settings file follows the commit at
// the next write of its own, at Flush, or (after a kill) at the next start.
TEST_F(StoresTest, ALevelClearIsOneStoreWriteAndTheSettingsFileCatchesUpLater) {
  using Files = std::vector<std::string>;
  for (const bool background : {false, true}) {
    SCOPED_TRACE(background ? "written in the background" : "written on the calling thread");
    Stores::WriteInBackground(background);
    DyingFileOps fs;
    Stores::Open("d", fs);
    auto clear = [](int coins, int level) {
      Stores::WriteGroup together;
      TotalCoin::Value = coins;
      ClearedLevel::Value = level;
    };
    clear(50, 1);
    Stores::Deliver(/*waitForWrites=*/true);
    EXPECT_EQ(fs.replaced, Files{"d/save.json"});
    // A settings write of its own commits again and brings the file up to date.
    EXPECT_TRUE(Stores::SetInt(StoreId::Settings, SaveKeys::SOUND_ON, 0));
    Stores::Deliver(true);
    EXPECT_EQ(fs.replaced, (Files{"d/save.json", "d/save.json", "d/settings.json"}));
    EXPECT_TRUE(Stores::SetInt(StoreId::Settings, SaveKeys::MUSIC_ON, 0));
    clear(100, 2);
    ASSERT_TRUE(Stores::Flush());
    EXPECT_EQ(fs.replaced, (Files{"d/save.json", "d/save.json", "d/settings.json",
                                  "d/settings.json", "d/save.json", "d/settings.json"}));
    const std::string flushed = *fs.disk.Read("d/settings.json", 1 << 20);
    EXPECT_EQ(nlohmann::json::parse(flushed)["ClearedLevel"], 2) << flushed;
    // Killed after a clear: the next start reads every value.
    clear(150, 3);
    Stores::Deliver(true);
    Stores::Close();
    Stores::Open("d", fs);
    EXPECT_EQ(int(TotalCoin::Value), 150);
    EXPECT_EQ(int(ClearedLevel::Value), 3);
    EXPECT_EQ(SettingsStore().GetInt(SaveKeys::SOUND_ON, 1), 0);
    EXPECT_EQ(SettingsStore().GetInt(SaveKeys::MUSIC_ON, 1), 0);
    Stores::Close();
    Stores::WriteInBackground(false);
  }
}

// In the background a write costs the calling thread only the making of the documents: the
// new values read back at once, and a level is told stored only once it is on the disk, or not
// stored when the disk refused it (nothing of the group then reaching the settings file).
TEST_F(StoresTest, InTheBackgroundValuesReadBackAtOnceAndAreToldStoredOnlyOnceWritten) {
  Stores::WriteInBackground(true);
  std::vector<bool> told;
  {
    Stores::WriteGroup level;
    TotalCoin::Value = 150;
    ClearedLevel::Value = 3;
    Stores::AfterWrite([&told](bool stored) { told.push_back(stored); });
  }
  EXPECT_EQ(int(TotalCoin::Value), 150);
  EXPECT_EQ(int(ClearedLevel::Value), 3);
  EXPECT_TRUE(told.empty());
  ASSERT_TRUE(Stores::Flush());
  EXPECT_EQ(told, std::vector<bool>{true});

  fs::create_directory(dir + "/save.json.tmp");  // in the way of every save
  {
    Stores::WriteGroup level;
    TotalCoin::Value = 200;
    ClearedLevel::Value = 4;
    Stores::AfterWrite([&told](bool stored) { told.push_back(stored); });
  }
  EXPECT_FALSE(Stores::SaveFailing());  // not known yet
  EXPECT_FALSE(Stores::Flush());
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Stores::SaveFailing());
  Stores::WriteInBackground(false);
  Stores::Close();
  Stores::Open(dir);
  EXPECT_EQ(int(TotalCoin::Value), 150);
  EXPECT_EQ(int(ClearedLevel::Value), 3);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("Progress could not be saved"), std::string::npos) << lines[0];
}

TEST_F(StoresTest, AStartFinishesTheSettingsWriteACrashInterrupted) {
  std::ofstream(dir + "/settings.json") << R"({"ClearedLevel": 2, "_commit": 4})";
  std::ofstream(dir + "/save.json")
      << R"({"TotalCoin": 150, "settings.ClearedLevel": 3, "_commit": 5})";
  Stores::Close();
  Stores::Open(dir);
  EXPECT_EQ(int(ClearedLevel::Value), 3);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("finished a write a crash interrupted (ClearedLevel = 3)"),
            std::string::npos)
      << lines[0];
  // A copy the settings file has already seen changes nothing, nor does a save store recovered
  // from an older copy.
  for (const char* save : {R"({"settings.ClearedLevel": 1, "_commit": 5})",
                           R"({"settings.ClearedLevel": 1, "_commit": 2})"}) {
    Stores::Close();
    std::ofstream(dir + "/save.json") << save;
    Stores::Open(dir);
    EXPECT_EQ(int(ClearedLevel::Value), 3) << save;
  }
}

// A store that cannot be written is reported once, shown to the player, retried at every later
// write, and loses nothing of what was set meanwhile.
TEST_F(StoresTest, FailedSavesAreReportedOnceAndRetriedAtTheNextWrite) {
  std::vector<nlohmann::json> errors;
  const int listener = EventLog::Get().AddListener([&](const nlohmann::json& e) {
    if (e["ev"] == "error") errors.push_back(e);
  });
  TotalCoin::Value = 10;
  fs::create_directory(dir + "/save.json.tmp");  // in the way of every save
  EXPECT_FALSE(Stores::SetInt(StoreId::Save, SaveKeys::TOTAL_COIN, 20));
  EXPECT_TRUE(Stores::SaveFailing());
  RoomLevel::Value = 1;
  {
    Stores::WriteGroup level;
    TotalCoin::Value = 70;
    ClearedLevel::Value = 1;
    EXPECT_FALSE(level.Commit());
  }
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0]["text"].get<std::string>().find("Progress could not be saved"),
            std::string::npos);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], errors[0]["text"]);
  Stores::AfterWrite([](bool stored) { EXPECT_FALSE(stored); });
  // Nothing of the group reached the settings file: the pay could not be committed.
  EXPECT_FALSE(fs::exists(dir + "/settings.json"));

  fs::remove(dir + "/save.json.tmp");
  EXPECT_TRUE(Stores::SetInt(StoreId::Save, SaveKeys::INST_COUNT, 1));
  EXPECT_FALSE(Stores::SaveFailing());
  Stores::Close();
  Stores::Open(dir);
  EXPECT_EQ(int(TotalCoin::Value), 70);
  EXPECT_EQ(int(RoomLevel::Value), 1);
  EXPECT_EQ(int(ClearedLevel::Value), 1);
  EventLog::Get().RemoveListener(listener);
}

TEST_F(StoresTest, StoredNumbersOutsideTheirRangeReadAsTheirDefaults) {
  struct Case {
    const char* settings;
    const char* save;
  };
  const Case cases[] = {
      {R"({"ClearedLevel": -5})", R"({"TotalCoin": -1, "RoomLevel": -3})"},
      {R"({"ClearedLevel": -2147483648})",
       R"({"TotalCoin": -2147483648, "RoomLevel": -1, "ALREADY_RATED": 7})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    Stores::Close();
    std::ofstream(dir + "/settings.json") << c.settings;
    std::ofstream(dir + "/save.json") << c.save;
    Stores::Open(dir);
    lines.clear();
    EXPECT_EQ(int(ClearedLevel::Value), 0);  // the loop then plays "Level 1"
    EXPECT_EQ(int(TotalCoin::Value), 0);
    EXPECT_EQ(int(RoomLevel::Value), 0);
    EXPECT_EQ(SaveStore().GetInt(SaveKeys::ALREADY_RATED, -1), -1);
    EXPECT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find("\"ClearedLevel\" is not a whole number from 0 to 2147483647"),
              std::string::npos)
        << lines[0];
  }
}

}  // namespace
}  // namespace mischief
