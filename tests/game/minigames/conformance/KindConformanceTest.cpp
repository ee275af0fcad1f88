// The contract every mini-game kind keeps, checked on each kind the game binary registers (a new
// kind is covered the day it registers): the autoplay bot clears levels through the same pointer
// input a player gives, each level's states run to Win with one report, the same seed gives the
// same log, and a level skipped mid-play or reloaded after a restart plays on cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace mischief::apptest {
namespace {

using nlohmann::json;

// One event list per level, split at level_start (events before the first level dropped).
std::vector<std::vector<json>> Levels(const std::vector<json>& log) {
  std::vector<std::vector<json>> levels;
  for (const json& e : log) {
    if (e["ev"] == "level_start") levels.emplace_back();
    if (!levels.empty()) levels.back().push_back(e);
  }
  return levels;
}

std::string Script(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// Nothing in the run may report a fault: no error or stuck event, no second report of a level
// and no second result of a stage.
void ExpectNoFaults(const std::vector<json>& log) {
  for (const json& e : log) {
    EXPECT_NE(e["ev"], "error") << e.dump();
    EXPECT_NE(e["ev"], "stuck") << e.dump();
    if (e["ev"] == "log") {
      const std::string line = e.value("text", "");
      EXPECT_EQ(line.find("dropped a repeated"), std::string::npos) << line;
      EXPECT_EQ(line.find("ignored a second result"), std::string::npos) << line;
    }
  }
}

class KindConformance : public ::testing::TestWithParam<std::string> {
 protected:
  // Plays `levels` levels of the kind with the bot from a fresh data directory; the raw log.
  std::string PlayLevels(int levels, int seed, const TempDir& d) {
    std::vector<std::string> lines(static_cast<size_t>(levels) + 1,
                                   R"({"on":"level_start","do":"autoplay"})");
    lines.push_back(R"({"at":0,"do":"quit","reason":"levels"})");
    WriteFile(d / "script.jsonl", Script(lines));
    const Result r =
        RunGame({"--headless", "--autoplay", "--kind", GetParam(), "--seed", std::to_string(seed),
                 "--data-dir", d / "data", "--log", d / "log.jsonl", "--script", d / "script.jsonl",
                 "--seconds", std::to_string(300 * (levels + 1))});
    EXPECT_EQ(r.code, 0) << r.err.substr(0, 4000);
    return ReadFile(d / "log.jsonl");
  }
};

TEST_P(KindConformance, TheBotClearsTwoLevelsAndEachEndsInOneWin) {
  TempDir d;
  PlayLevels(2, 3, d);
  const auto log = ReadLog(d / "log.jsonl");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back()["ev"], "end");
  EXPECT_EQ(log.back()["reason"], "levels") << "the run ended before two levels were played";
  ExpectNoFaults(log);

  const auto levels = Levels(log);
  ASSERT_GE(levels.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    const auto& level = levels[i];
    EXPECT_EQ(level.front()["kind"], GetParam());
    std::vector<std::string> states;
    int clears = 0, failures = 0;
    for (const json& e : level) {
      if (e["ev"] == "state") {
        EXPECT_EQ(e["kind"], GetParam()) << e.dump();
        states.push_back(e["state"]);
      }
      clears += e["ev"] == "clear_shown";
      failures += e["ev"] == "fail_shown";
    }
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(failures, 0);
    ASSERT_FALSE(states.empty()) << "the kind logs no state changes";
    EXPECT_EQ(states.back(), "Win");
    EXPECT_EQ(std::count(states.begin(), states.end(), "Win"), 1);
    const auto playing = std::find(states.begin(), states.end(), "Playing");
    EXPECT_NE(playing, states.end()) << "the level never reached Playing";
  }
}

TEST_P(KindConformance, TheSameSeedGivesTheSameLog) {
  TempDir a, b;
  const std::string first = PlayLevels(1, 9, a);
  const std::string second = PlayLevels(1, 9, b);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(first == second) << "two runs with seed 9 differ";
}

// Skipped part-way through level 1, quit part-way through level 2; a new start of the game over
// the same data plays level 2 afresh and the bot clears it.
TEST_P(KindConformance, ALevelSkippedOrReloadedMidPlayPlaysOnCleanly) {
  TempDir d;
  WriteFile(d / "first.jsonl",
            Script({R"({"on":"level_start","delay":1.5,"do":"press","ui":"_SkipBtn"})",
                    R"({"on":"level_start","delay":1.5,"do":"quit","reason":"mid-level"})"}));
  const Result first =
      RunGame({"--headless", "--autoplay", "--kind", GetParam(), "--data-dir", d / "data", "--log",
               d / "first.log", "--script", d / "first.jsonl", "--seconds", "300"});
  ASSERT_EQ(first.code, 0) << first.err.substr(0, 4000);
  const auto firstLog = ReadLog(d / "first.log");
  ExpectNoFaults(firstLog);
  ASSERT_EQ(firstLog.back()["reason"], "mid-level") << "the skip did not start level 2";
  const auto firstLevels = Levels(firstLog);
  ASSERT_EQ(firstLevels.size(), 2u);
  EXPECT_EQ(firstLevels[1].front()["level"], 2);

  WriteFile(d / "second.jsonl", Script({R"({"on":"level_start","do":"autoplay"})",
                                        R"({"on":"level_start","do":"quit","reason":"levels"})"}));
  const Result second =
      RunGame({"--headless", "--autoplay", "--kind", GetParam(), "--data-dir", d / "data", "--log",
               d / "second.log", "--script", d / "second.jsonl", "--seconds", "600"});
  ASSERT_EQ(second.code, 0) << second.err.substr(0, 4000);
  const auto secondLog = ReadLog(d / "second.log");
  ExpectNoFaults(secondLog);
  EXPECT_EQ(secondLog.back()["reason"], "levels");
  const auto levels = Levels(secondLog);
  ASSERT_GE(levels.size(), 1u);
  EXPECT_EQ(levels[0].front()["level"], 2);
  EXPECT_EQ(std::count_if(levels[0].begin(), levels[0].end(),
                          [](const json& e) { return e["ev"] == "clear_shown"; }),
            1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindConformance, ::testing::ValuesIn(BuiltKinds()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KindConformance);

}  // namespace
}  // namespace mischief::apptest
