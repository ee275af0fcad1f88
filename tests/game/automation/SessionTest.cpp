/*
 * Runs the game scene under an automation session and judges it by the events it logs. A test
 * starts the scene, hands the session a script or switches autoplay on, and plays for some session
 * seconds; the log then shows clears, level starts, ads, errors and UI dumps. Script times count
 * in session time, which goes on while the game clock is stopped. The session works on both sides
 * of each world frame, so Play keeps that order. Recording is checked by loading the written file
 * back as a script.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/automation/AutomationSession.h"
#include "game/automation/AutoplayStrategy.h"
#include "tests/game/core/loop/LoopFixture.h"

namespace mischief::testing {
namespace {

// The real game scene over probe stages, driven by a session the way the app drives it.
class SessionTest : public LoopFixture {
 protected:
  // The registry is reached through static calls, so each test first sets this entry to no
  // strategy; a test that wants one registers its own afterwards.
  SessionTest() { AutoplayRegistry::Register("ButtSlap", nullptr); }

  void Script(const std::string& text) { session.SetScript(ParseInputScript(text, "t.jsonl")); }
  // Session seconds: they pass while the clock is stopped too.
  void Play(double seconds) {
    // The small margin keeps rounding in the summed frame times from adding one frame too many. A
    // quit request ends the loop early, so a script that quits plays for less than the time asked.
    const double until = session.SessionTime() + seconds;
    while (session.SessionTime() + 1e-9 < until && !session.QuitRequested()) {
      session.BeforeFrame();
      world.Frame();
      session.AfterFrame();
    }
  }
  // Returns copies in log order, so later frames can add events without touching a result already
  // taken.
  std::vector<nlohmann::json> Named(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : events)
      if (e["ev"] == ev) out.push_back(e);
    return out;
  }
  // The pointer leads into the dump passed in, so that dump must outlive it; callers keep the list
  // from Named in a local variable.
  const nlohmann::json* Element(const nlohmann::json& ui, const std::string& name) const {
    for (const auto& el : ui["elements"])
      if (el["name"] == name) return &el;
    return nullptr;
  }

  AutomationSession session{world};
};

TEST_F(SessionTest, DumpedCoordinatesAreWhereATapPressesTheElement) {
  StartGameScene();
  Script("{\"at\":0.5,\"do\":\"dump_ui\"}\n");
  Play(1.0);
  const auto dumps = Named("ui");
  ASSERT_EQ(dumps.size(), 1u);
  const nlohmann::json* skip = Element(dumps[0], "_SkipBtn");
  ASSERT_NE(skip, nullptr) << dumps[0].dump();
  EXPECT_EQ((*skip)["text"], "Skip");
  EXPECT_TRUE((*skip)["interactable"].get<bool>());
  // The dump gives the top left corner and the size, so half the size is added to reach the
  // centre. The bounds below, 540 and 960, are the middle of the 1080 by 1920 reference space.
  const double x = (*skip)["x"].get<double>() + (*skip)["w"].get<double>() / 2;
  const double y = (*skip)["y"].get<double>() + (*skip)["h"].get<double>() / 2;
  EXPECT_GT(x, 540.0);  // the skip button sits in the top right, y down
  EXPECT_LT(y, 960.0);
  for (const auto& el : dumps[0]["elements"])
    for (const char* f : {"name", "text", "x", "y", "w", "h", "interactable"})
      EXPECT_TRUE(el.contains(f)) << f;

  // A plain tap at that centre, in reference space, skips the level like a finger would.
  Script("{\"at\":1.5,\"do\":\"tap\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
         "}\n");
  Play(20.0);  // the skip is paid for with a rewarded ad
  EXPECT_EQ(Count("cleared"), 1);
  EXPECT_TRUE(session.ScriptDone());
}

// All three steps are due at 0.5. The first two log an error each, with the same wording for a
// missing and for a hidden element, and the third must still run and clear the level.
TEST_F(SessionTest, PressGoesThroughTheEventSystemAndBadPressesAreErrorsThatDoNotStopTheScript) {
  StartGameScene();
  Script(
      "{\"at\":0.5,\"do\":\"press\",\"ui\":\"NoSuchButton\"}\n"
      "{\"at\":0.5,\"do\":\"press\",\"ui\":\"OnClickRetryScene\"}\n"  // hidden while playing
      "{\"at\":0.5,\"do\":\"press\",\"ui\":\"_SkipBtn\"}\n");
  Play(20.0);
  const auto errors = Named("error");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0]["text"], "press: no visible UI element named 'NoSuchButton'");
  EXPECT_EQ(errors[1]["text"], "press: no visible UI element named 'OnClickRetryScene'");
  EXPECT_EQ(Count("cleared"), 1);
}

TEST_F(SessionTest, StepsRunInOrderAndOnlyEventsAfterThePreviousStepTrigger) {
  StartGameScene();  // the first level_start is already in the log
  Script(
      "{\"on\":\"level_start\",\"do\":\"dump_ui\"}\n"
      "{\"at\":1,\"do\":\"press\",\"ui\":\"_SkipBtn\"}\n"
      "{\"on\":\"level_start\",\"delay\":0.5,\"do\":\"dump_ui\"}\n");
  // Three seconds pass with the script stuck on its first step, although the press behind it was
  // due at 1. A step that is overdue when its turn comes runs at once.
  Play(3.0);
  EXPECT_EQ(Count("ui"), 0) << "the level_start before the script must not count";
  EXPECT_EQ(Count("cleared"), 0) << "the press waits behind the first step";
  Loop().Skip();  // next level (after the interstitial): step 1, then at once step 2
  Play(40.0);
  EXPECT_TRUE(session.ScriptDone());
  EXPECT_EQ(Count("cleared"), 2);
  const auto starts = Named("level_start");
  const auto dumps = Named("ui");
  ASSERT_EQ(starts.size(), 3u);
  ASSERT_EQ(dumps.size(), 2u);
  // starts[0] came before the script, starts[1] follows the Skip call and fires the first dump in
  // the same frame, and starts[2] follows the scripted press and fires the second dump half a
  // second later.
  EXPECT_DOUBLE_EQ(dumps[0]["t"].get<double>(), starts[1]["t"].get<double>());
  EXPECT_NEAR(dumps[1]["t"].get<double>(), starts[2]["t"].get<double>() + 0.5, 0.02);
}

// The foreground step is due at 1 + 2 = 3 in session time. The game clock runs from 0 to 1, stands
// still until 3 and runs again until 4, so it reads about 2 at the end.
TEST_F(SessionTest, BackgroundStopsTheClockUntilForeground) {
  StartGameScene();
  Script(
      "{\"at\":1,\"do\":\"background\"}\n"
      "{\"at\":1,\"delay\":2,\"do\":\"foreground\"}\n");
  Play(2.0);
  EXPECT_TRUE(world.clock.Paused());
  EXPECT_NEAR(Now(), 1.0, 0.02);
  Play(2.0);
  EXPECT_FALSE(world.clock.Paused());
  EXPECT_NEAR(Now(), 2.0, 0.05);
}

// A strategy that only counts when the player hands it the finger.
class CountingStrategy final : public AutoplayStrategy {
 public:
  // Static because the registry's factory makes the instances and the test never holds one. The
  // values outlive a test, so whoever uses them resets them first.
  static inline int steps = 0;
  static inline bool sawCoveringScreen = false;
  // Notes whether it was ever given the finger while the clear screen was up; the player has to
  // deal with that screen itself and leave the strategy waiting.
  void Step(eng::World&, AutoplayFinger&) override {
    ++steps;
    if (LoopManager::Singleton && LoopManager::Singleton->clearCanvas &&
        LoopManager::Singleton->clearCanvas->activeInHierarchy())
      sawCoveringScreen = true;
  }
};

TEST_F(SessionTest, AutoplayRetriesAFailureCollectsAClearAndPlaysInBetween) {
  Config().AutoNextStage.Value = false;  // the clear screen waits for its collect button
  AutoplayRegistry::Register("ButtSlap", [] { return std::make_unique<CountingStrategy>(); });
  CountingStrategy::steps = 0;
  CountingStrategy::sawCoveringScreen = false;
  StartGameScene();
  session.Autoplay().SetOn(true);
  Play(1.0);
  // One second holds about 60 frames; asking for more than 30 leaves room for the level's start.
  EXPECT_GT(CountingStrategy::steps, 30);

  Game().Lose(0.1f);
  Play(25.0);  // either panel: a free retry, or a retry for a watched ad
  auto starts = Named("level_start");
  ASSERT_EQ(starts.size(), 2u) << "retry starts the level again";
  // A retry logs a new level_start with the same level number, while the clear further down moves
  // it on to 2.
  EXPECT_EQ(starts[1]["level"], 1);

  Game().Win(0.1f);
  Play(15.0);
  EXPECT_EQ(Count("cleared"), 1);
  starts = Named("level_start");
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_EQ(starts[2]["level"], 2);
  EXPECT_FALSE(CountingStrategy::sawCoveringScreen);
}

TEST_F(SessionTest, AutoplayClosesAnAdCardWhenItMayButWatchesARewardedOneToItsReward) {
  AdStandInSettings ads = AdNetworkStandIn::DefaultSettings();
  ads.viewer = AdViewer::Manual;  // nobody but the player closes the cards
  world.System<AdNetworkStandIn>().SetSettings(ads);
  StartGameScene();
  session.Autoplay().SetOn(true);
  Play(1.0);
  Game().Win(0.1f);  // the clear moves on by itself, through an interstitial
  // Negative means not seen yet. Playing a single frame at a time, for at most 600 frames, pins
  // the moment the card appears, so the waits below count from there: 4.5 s is before the 5 s
  // limit and 6 s is past it.
  double shownAt = -1;
  for (int i = 0; i < 600 && shownAt < 0; ++i) {
    Play(1.0 / 60);
    if (CountAd("interstitial", "shown") == 1) shownAt = session.SessionTime();
  }
  ASSERT_GT(shownAt, 0);
  Play(4.5);
  EXPECT_EQ(CountAd("interstitial", "closed"), 0) << "not before it may close (5 s)";
  Play(1.5);
  EXPECT_EQ(CountAd("interstitial", "closed"), 1);
  ASSERT_EQ(Named("level_start").size(), 2u);

  // Time 0 has long passed, so the press runs as soon as the script is set.
  Script("{\"at\":0,\"do\":\"press\",\"ui\":\"_SkipBtn\"}\n");  // a skip for a rewarded ad
  Play(10.0);
  ASSERT_EQ(CountAd("rewarded", "shown"), 1);
  EXPECT_EQ(CountAd("rewarded", "closed"), 0) << "closable after 3 s, but the reward comes at 15";
  // Ten seconds plus eight takes the card past its reward at 15, after which autoplay closes it.
  // The second clear is the skip that the reward paid for.
  Play(8.0);
  EXPECT_EQ(CountAd("rewarded", "reward"), 1);
  EXPECT_EQ(CountAd("rewarded", "closed"), 1);
  EXPECT_EQ(Count("cleared"), 2);
}

TEST_F(SessionTest, AutoplayWithoutATownStrategyFindsTheWayBackToTheLevels) {
  AutoplayRegistry::Register(TOWN_SCENE, nullptr);
  StartGameScene();
  session.Autoplay().SetOn(true);
  world.LoadScene(TOWN_SCENE);
  world.Frame();
  // Being in the town first matters: without this check the last expectation would also hold if
  // the scene had never changed.
  ASSERT_EQ(world.ActiveSceneName(), TOWN_SCENE);
  Play(3.0);
  EXPECT_EQ(world.ActiveSceneName(), GAME_SCENE);
}

TEST_F(SessionTest, RecordingIsAScriptOfThePointerInputAndItsTracedSteps) {
  const std::string path = dir + "/rec.jsonl";
  ASSERT_TRUE(session.StartRecording(path));
  StartGameScene();
  Script(
      "{\"at\":0.5,\"do\":\"drag\",\"path\":[[100,100],[100,500]],\"duration\":0.25}\n"
      "{\"at\":1,\"do\":\"press\",\"ui\":\"Missing\"}\n"
      "{\"at\":1,\"do\":\"dump_ui\"}\n"
      "{\"at\":1,\"do\":\"autoplay\",\"on\":false}\n");
  Play(2.0);
  ASSERT_TRUE(session.Finish("seconds"));
  const InputScript rec = LoadInputScript(path);
  ASSERT_GE(rec.steps.size(), 6u);
  EXPECT_EQ(rec.steps.front().action, StepAction::Down);
  EXPECT_EQ(rec.steps.front().position, eng::Vec2(100, 100));
  size_t i = 1;
  float lastY = 100;
  // Each move must lie further down than the one before and come exactly one tick later, so the
  // recording has neither gaps nor repeated moves. A drag of 0.25 s lasts about 15 frames; at
  // least nine moves are asked for.
  for (; rec.steps[i].action == StepAction::Move; ++i) {
    EXPECT_GT(rec.steps[i].position.y, lastY);
    lastY = rec.steps[i].position.y;
    EXPECT_EQ(*rec.steps[i].tick, *rec.steps[i - 1].tick + 1);
  }
  EXPECT_GE(i, 10u) << "a quarter second of moves at 60 frames a second";
  EXPECT_EQ(rec.steps[i].action, StepAction::Up);
  EXPECT_EQ(rec.steps[i].position, eng::Vec2(100, 500));
  EXPECT_EQ(rec.steps[i + 1].action, StepAction::Press);  // the failed one: it fails again
  EXPECT_EQ(rec.steps[i + 2].action, StepAction::DumpUi);
  EXPECT_EQ(rec.steps[i + 3].action, StepAction::Quit);  // autoplay is not recorded, its taps are
  EXPECT_EQ(rec.steps[i + 3].reason, "seconds");
  // The closing quit carries the session's last tick, so a replay ends on the same frame as the
  // run it came from.
  EXPECT_EQ(*rec.steps[i + 3].tick, session.Tick());
}

}  // namespace
}  // namespace mischief::testing
