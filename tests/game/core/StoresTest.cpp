#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/Log.h"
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

}  // namespace
}  // namespace mischief
