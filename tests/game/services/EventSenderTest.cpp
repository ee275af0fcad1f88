/*
 * Checks what the event sender reports for levels and ads, and how the attribution service
 * connects. A post produces a progression call first, then a counted event and, up to fifty, an
 * event with the number in its name. The fixture records these calls in order, so the tests
 * address them by index. Ad counters live in the fixture's save store, which the sender reaches
 * through a callback.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/game/services/AdFixture.h"

namespace mischief {
namespace {

using EventSenderTest = AdFixture;

TEST_F(EventSenderTest, LevelEventsUseThreeDigitNamesAndNumberedEventsUpToFifty) {
  struct Case {
    int level;
    std::string progression;
    bool numbered;
  };
  // Numbers are padded to at least three digits and never cut: 7 becomes 007, while 1000 keeps its
  // four digits. 50 and 51 sit on either side of the limit for numbered events.
  for (const Case& c :
       {Case{7, "Level_007", true}, Case{50, "Level_050", true}, Case{51, "Level_051", false},
        Case{123, "Level_123", false}, Case{1000, "Level_1000", false}}) {
    // Starts each level with an empty record, so index 0 is its progression and index 1 its
    // "level_end".
    calls.clear();
    EventSender::PostLevelUp(c.level);
    ASSERT_EQ(Progressions().size(), 1u) << c.level;
    EXPECT_EQ(Progressions()[0], (std::vector<std::string>{c.progression, "Level_Progress"}));
    EXPECT_EQ(calls[0].status, ProgressionStatus::Complete);
    std::vector<std::string> expected = {"level_end"};
    if (c.numbered) expected.push_back("level_end_" + std::to_string(c.level));
    EXPECT_EQ(EventNames(), expected) << c.level;
    EXPECT_EQ(calls[1].params.size(), 1u);
    EXPECT_EQ(calls[1].params[0].name, "level");
    EXPECT_EQ(std::get<int64_t>(calls[1].params[0].value), c.level);
  }
}

TEST_F(EventSenderTest, AdCountersAreSavedAndSurviveARestart) {
  EventSender::PostRewardAdShown();
  EXPECT_EQ(Progressions()[0], (std::vector<std::string>{"Rwd_001", "RWD_Progress"}));
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"rwd_shown", "rwd_shown_1"}));
  EXPECT_EQ(std::get<int64_t>(calls[1].params[0].value), 1);

  // Two interstitial listeners posting one dismissal give consecutive counts.
  EventSender::PostInterstitialAdShown();
  EventSender::PostInterstitialAdShown();
  EXPECT_EQ(Progressions().back(), (std::vector<std::string>{"Inst_002", "INST_Progress"}));

  // Opens a second store on the same in-memory files. The test never saves explicitly, so the
  // counts are found only if each post wrote them out.
  eng::KeyValueStore reopened("save.json", {}, fs);
  reopened.Load();
  EXPECT_EQ(reopened.GetInt("RWD_COUNT", 0), 1);
  EXPECT_EQ(reopened.GetInt("INST_COUNT", 0), 2);

  // Past fifty only the counted event is sent.
  save.SetInt("RWD_COUNT", 50);
  calls.clear();
  EventSender::PostRewardAdShown();
  EXPECT_EQ(Progressions()[0][0], "Rwd_051");
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"rwd_shown"}));
}

TEST_F(EventSenderTest, EveryCallIsWrittenToTheAnalyticsFile) {
  EventSender::PostLevelUp(3);
  // Read directly after the post, so the lines must be in the file by the time PostLevelUp
  // returns.
  std::ifstream in(dir.path + "/" + AnalyticsStandIn::FILE_NAME);
  std::vector<nlohmann::json> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["kind"], "progression");
  EXPECT_EQ(lines[0]["parts"], (nlohmann::json{"Level_003", "Level_Progress"}));
  EXPECT_EQ(lines[1]["name"], "level_end");
  EXPECT_EQ(lines[1]["params"]["level"], 3);
  EXPECT_EQ(lines[2]["name"], "level_end_3");
}

TEST_F(EventSenderTest, AttributionConnectsAtStartAndOnEveryReturnToTheForeground) {
  // Set before the manager starts, because the key also selects the instance looked up below.
  ServiceKeys::Current().attributionApiKey = "TESTKEY0TESTKEY0TESTKEY0TESTKEY0";
  std::vector<std::string> logLines;
  auto previous = eng::SetLogSink([&](std::string_view l) { logLines.emplace_back(l); });
  StartServices();
  auto& manager = eng::GameObject::Create("Attribution").AddComponent<AttributionManager>();
  world.Frame();
  AttributionStandIn& sdk = AttributionStandIn::GetInstance(AttributionManager::API_KEY());
  // Taken as a baseline; the checks after it compare differences, so earlier connections do not
  // matter.
  const int connects = sdk.ConnectCount();
  EXPECT_TRUE(manager.IsAlreadyConnected());
  manager.OnApplicationPause(true);
  EXPECT_EQ(sdk.ConnectCount(), connects);
  manager.OnApplicationPause(false);
  EXPECT_EQ(sdk.ConnectCount(), connects + 1);
  eng::GameObject::Create("Subscriber").AddComponent<AttributionSubscriber>();
  world.Frame();
  const int seen = sdk.ImpressionsSeen();
  ads->ShowInterstitial({});
  Run(0.1);
  EXPECT_EQ(sdk.ImpressionsSeen(), seen + 1);  // subscribed once however often renewed
  // The sink writes into the local logLines, so the earlier one has to be back before this test
  // ends.
  eng::SetLogSink(previous);
  for (const auto& l : logLines)
    EXPECT_EQ(l.find(AttributionManager::API_KEY()), std::string::npos);
  // The keys are shared state and would otherwise carry over into later tests.
  ServiceKeys::Current() = {};
}

}  // namespace
}  // namespace mischief
