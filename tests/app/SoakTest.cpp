#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "AppRun.h"

namespace mischief::apptest {
namespace {

// Levels to play; MISCHIEF_SOAK_LEVELS overrides (a quick local check, a longer night run).
int SoakLevels() {
  const char* v = std::getenv("MISCHIEF_SOAK_LEVELS");
  const int n = v ? std::atoi(v) : 0;
  return n > 0 ? n : 300;
}

// The kinds this build can play, from the game's own answer to an unknown --kind.
bool BuildHasKinds() {
  TempDir d;
  const Result r = RunGame({"--headless", "--data-dir", d / "data", "--kind", "?"});
  return r.err.find("(none in this build)") == std::string::npos;
}

// The autoplay player plays level after level headless. Nothing may go wrong on the way: no
// crash, no sanitizer report (a non-zero exit), no script error, and the log ends properly.
TEST(Soak, AutoplayPlaysHundredsOfLevelsWithoutAnError) {
  TempDir d;
  std::vector<std::string> args = {"--headless", "--autoplay", "--seed", "5",
                                   "--data-dir", d / "data",   "--log",  d / "log.jsonl"};
  const bool kinds = BuildHasKinds();
  const int levels = SoakLevels();
  if (kinds) {
    // One step per level start, then quit: the run ends after exactly that many levels. The
    // time limit only stops a run that got stuck (two game minutes a level).
    // Every 25th level the player visits the town (its button shows from level 1 with this
    // configuration): the town's bot buys what it can afford and leaves, and the level restarts.
    std::string script;
    for (int i = 0; i < levels; ++i) {
      if (i % 25 == 24)
        script +=
            "{\"on\":\"level_start\",\"delay\":0.3,\"do\":\"press\",\"ui\":\"_goToTownBtn\"}\n";
      else
        script += "{\"on\":\"level_start\",\"do\":\"autoplay\"}\n";
    }
    script += "{\"at\":0,\"do\":\"quit\",\"reason\":\"levels\"}\n";
    WriteFile(d / "soak.jsonl", script);
    WriteFile(d / "config.json", "{\"RoomBtnFirstShow\": 1}");
    args.insert(args.end(),
                {"--script", d / "soak.jsonl", "--seconds", std::to_string(levels * 120),
                 "--config-url", "file://" + (d / "config.json")});
  } else {
    // An empty catalogue: the loop waits on its first level. Run a minute and check it stays well.
    args.insert(args.end(), {"--seconds", "60"});
  }
  const Result r = RunGame(args);
  ASSERT_EQ(r.code, 0) << r.err.substr(0, 4000);

  const auto log = ReadLog(d / "log.jsonl");
  ASSERT_FALSE(log.empty());
  std::map<std::string, int> counts;
  for (const auto& e : log) {
    ++counts[e["ev"].get<std::string>()];
    EXPECT_NE(e["ev"], "error") << e.dump();
    EXPECT_NE(e["ev"], "stuck") << "no result in time: " << e.dump();
  }
  EXPECT_EQ(log.back()["ev"], "end");
  EXPECT_EQ(log.back()["reason"], kinds ? "levels" : "seconds")
      << "stuck after " << counts["level_start"] << " level starts";
  if (kinds) {
    EXPECT_GE(counts["level_start"], levels);
    EXPECT_GE(counts["town_buy"], 1) << "the town's bot bought something on a visit";
    int townVisits = 0;
    for (const auto& e : log) townVisits += e["ev"] == "scene" && e["name"] == "TownScene";
    EXPECT_GE(townVisits, levels / 25 - 1);
  }
  std::printf("soak: %d level starts, %d cleared, %d failures shown, %d ad events, t=%.1f s\n",
              counts["level_start"], counts["cleared"], counts["fail_shown"], counts["ad"],
              log.back()["t"].get<double>());
}

// Ads that often fail to load or to show, and a viewer who skips rewarded videos: every level is
// still started, none is counted twice, and the count is the clears plus the skips. Two runs
// with their own seeds, side by side, 250 levels each.
class FaultyAdsSoak : public ::testing::TestWithParam<int> {};

TEST_P(FaultyAdsSoak, NeitherStallNorDoubleCountLevels) {
  if (!BuildHasKinds()) GTEST_SKIP() << "no mini-game kind in this build";
  const char* v = std::getenv("MISCHIEF_SOAK_AD_LEVELS");
  const int levels = v && std::atoi(v) > 0 ? std::atoi(v) : 250;
  TempDir d;
  std::string script;
  for (int i = 0; i < levels; ++i) script += "{\"on\":\"level_start\",\"do\":\"autoplay\"}\n";
  script += "{\"at\":0,\"do\":\"quit\",\"reason\":\"levels\"}\n";
  WriteFile(d / "soak.jsonl", script);
  const Result r = RunGame({"--headless", "--autoplay", "--seed", std::to_string(GetParam()),
                            "--data-dir", d / "data", "--log", d / "log.jsonl", "--ad-fill", "0.5",
                            "--ad-show-fail", "0.2", "--ad-watch", "skip", "--script",
                            d / "soak.jsonl", "--seconds", std::to_string(levels * 120)});
  ASSERT_EQ(r.code, 0) << r.err.substr(0, 4000);
  const auto log = ReadLog(d / "log.jsonl");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back()["reason"], "levels");
  int counted = 0, clears = 0, skips = 0, starts = 0;
  for (const auto& e : log) {
    const std::string ev = e["ev"].get<std::string>();
    EXPECT_NE(ev, "error") << e.dump();
    EXPECT_NE(ev, "stuck") << "no result in time: " << e.dump();
    if (ev == "cleared") {
      ++counted;
      EXPECT_EQ(e["count"].get<int>(), counted) << "a level counted twice or skipped a number";
    } else if (ev == "clear_shown") {
      ++clears;
    } else if (ev == "fail_shown") {
      ++skips;  // every shown failure of this run ends counted (run-out, no thanks or skip)
    } else if (ev == "level_start") {
      ++starts;
      EXPECT_EQ(e["level"].get<int>(), counted + 1) << "each level starts from the stored count";
    }
  }
  EXPECT_GE(starts, levels);
  EXPECT_LE(counted, clears + skips);
  EXPECT_GE(counted, clears - 1) << "every clear but one still on screen is counted";
  std::printf("faulty-ad soak: %d starts, %d counted, %d clears, %d failures\n", starts, counted,
              clears, skips);
}

INSTANTIATE_TEST_SUITE_P(Soak, FaultyAdsSoak, ::testing::Values(11, 12));

}  // namespace
}  // namespace mischief::apptest
