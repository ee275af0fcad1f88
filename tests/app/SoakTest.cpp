#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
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

// Ads that often fail to load or to show, a viewer who skips rewarded videos, and a player who
// loses a quarter of the levels on purpose (or skips them mid-level) and then takes any choice
// the failure screen offers: every level is still started, none is counted twice, a retry
// starts the same level again, and the count never passes the levels that ended. Two runs with
// their own seeds, side by side, 250 levels each.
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
  const Result r = RunGame({"--headless",      "--autoplay",
                            "--seed",          std::to_string(GetParam()),
                            "--data-dir",      d / "data",
                            "--log",           d / "log.jsonl",
                            "--ad-fill",       "0.5",
                            "--ad-show-fail",  "0.2",
                            "--ad-watch",      "skip",
                            "--autoplay-lose", "0.25",
                            "--script",        d / "soak.jsonl",
                            "--seconds",       std::to_string(levels * 120)});
  ASSERT_EQ(r.code, 0) << r.err.substr(0, 4000);
  const auto log = ReadLog(d / "log.jsonl");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back()["reason"], "levels");
  int counted = 0, clears = 0, failures = 0, midLevelSkips = 0, starts = 0, retries = 0;
  int lastLevel = 0;
  std::string lastEnd = "level_start";  // how the level on screen last changed
  for (size_t i = 0; i < log.size(); ++i) {
    const auto& e = log[i];
    const std::string ev = e["ev"].get<std::string>();
    EXPECT_NE(ev, "error") << e.dump();
    EXPECT_NE(ev, "stuck") << "no result in time: " << e.dump();
    if (ev == "cleared") {
      ++counted;
      EXPECT_EQ(e["count"].get<int>(), counted) << "a level counted twice or skipped a number";
      EXPECT_EQ(e["stored"], true);
    } else if (ev == "clear_shown" || ev == "fail_shown") {
      ++(ev == "clear_shown" ? clears : failures);
      lastEnd = ev;
    } else if (ev == "skipped") {
      midLevelSkips += lastEnd == "level_start";  // a skip from the failure screen ends nothing new
    } else if (ev == "level_start") {
      ++starts;
      const int level = e["level"].get<int>();
      // A count is told once it is on disk, at the end of its frame: a skip that counts the
      // level and starts the next in one frame tells the count after the start.
      int toldLater = 0;
      for (size_t j = i + 1; j < log.size() && log[j].value("f", -1) == e.value("f", -2); ++j)
        toldLater += log[j]["ev"] == "cleared" ? 1 : 0;
      EXPECT_EQ(level, counted + toldLater + 1) << "each level starts from the stored count";
      retries += level == lastLevel;
      lastLevel = level;
      lastEnd = ev;
    }
  }
  EXPECT_GE(starts, levels);
  EXPECT_LE(counted, clears + failures + midLevelSkips);
  EXPECT_GE(counted, clears - 1) << "every clear but one still on screen is counted";
  // Only some kinds can be lost on purpose and a skip needs its ad watched, so how many of each
  // there are follows the catalogue: the run must at least reach the failure screen.
  EXPECT_GE(failures, 1) << "the losing share reaches the failure screen";
  std::printf(
      "faulty-ad soak: %d starts, %d counted, %d clears, %d failures, %d retries, %d mid-level "
      "skips\n",
      starts, counted, clears, failures, retries, midLevelSkips);
}

INSTANTIATE_TEST_SUITE_P(Soak, FaultyAdsSoak, ::testing::Values(11, 12));

// Kill trials: the game is killed again and again while it writes progress, each time picking
// up the same data directory. Whatever the moment, the next start must find every count a run
// reported as stored, and the pay of exactly the levels counted (50 coins each: this player
// wins every level and never shops), so no level is replayed for a second pay nor counted
// unpaid.
class KillTrials : public ::testing::Test {
 protected:
  static std::map<std::string, int> StoredInts(const std::string& file) {
    std::map<std::string, int> out;
    const std::string text = ReadFile(file);
    if (text.empty()) return out;
    const nlohmann::json doc = nlohmann::json::parse(text);
    for (auto& [k, v] : doc.items())
      if (v.is_number_integer()) out[k] = v.get<int>();
    return out;
  }
};

TEST_F(KillTrials, NoCommittedValueGoesBack) {
  if (!BuildHasKinds()) GTEST_SKIP() << "no mini-game kind in this build";
  const char* v = std::getenv("MISCHIEF_KILL_TRIALS");
  const int trials = v && std::atoi(v) > 0 ? std::atoi(v) : 40;
  TempDir d;
  const std::string data = d / "data";
  int storedCount = 0, killedInWrites = 0;
  std::srand(20260101);
  for (int trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const std::string logFile = d / ("log" + std::to_string(trial) + ".jsonl");
    const pid_t pid = StartGame({"--headless", "--autoplay", "--seed", std::to_string(trial),
                                 "--seconds", "100000", "--data-dir", data, "--log", logFile});
    ASSERT_GT(pid, 0);
    // Wait for a level to be won, then kill: on the next write's temporary file (inside the
    // write) in most trials, after a random short while in the others.
    const bool atWrite = trial % 4 != 3;
    bool won = false;
    for (int i = 0; i < 200000 && !won; ++i) {
      won = ReadFile(logFile).find("\"clear_shown\"") != std::string::npos;
      if (!won) usleep(500);
    }
    ASSERT_TRUE(won) << "no level was won";
    bool hit = false;
    if (atWrite) {
      for (long i = 0; i < 20000000 && !hit; ++i)
        hit = access((data + "/save.json.tmp").c_str(), F_OK) == 0 ||
              access((data + "/settings.json.tmp").c_str(), F_OK) == 0;
      // Anywhere in the write's steps, the first store's or the second's.
      const auto until =
          std::chrono::steady_clock::now() + std::chrono::microseconds(std::rand() % 3000);
      while (std::chrono::steady_clock::now() < until) {
      }
    } else {
      usleep(static_cast<useconds_t>(std::rand() % 400000));
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    killedInWrites += hit;
    for (const auto& e : ReadLog(logFile))
      if (e["ev"] == "cleared" && e["stored"] == true)
        storedCount = std::max(storedCount, e["count"].get<int>());

    // A start that only loads: it finishes a write the kill interrupted, if any.
    const Result r = RunGame({"--headless", "--seconds", "0.1", "--data-dir", data});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto settings = StoredInts(data + "/settings.json");
    const auto save = StoredInts(data + "/save.json");
    const int count = settings.count("ClearedLevel") ? settings.at("ClearedLevel") : 0;
    const int coins = save.count("TotalCoin") ? save.at("TotalCoin") : 0;
    ASSERT_GE(count, storedCount) << "a count reported as stored went back";
    ASSERT_EQ(coins, 50 * count) << "the pay and the count came apart";
    storedCount = count;
  }
  std::printf("kill trials: %d kills, %d inside a write, %d levels counted\n", trials,
              killedInWrites, storedCount);
  EXPECT_GE(killedInWrites, trials / 4) << "too few kills landed inside a write";
}

}  // namespace
}  // namespace mischief::apptest
