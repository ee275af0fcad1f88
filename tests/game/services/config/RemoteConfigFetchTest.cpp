#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "engine/scene/World.h"
#include "game/automation/EventLog.h"
#include "game/services/DesktopRemoteConfigService.h"
#include "game/services/RemoteConfigDataStore.h"
#include "tests/game/services/config/ServiceTestSupport.h"

namespace mischief {
namespace {

using namespace testing_support;
using json = nlohmann::json;

// Counts the frames the game steps, as any component of a scene would see them.
class FrameCounter : public eng::Component {
 public:
  // Read as a difference between two moments, since frames stepped before the measurement count as
  // well.
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

// Gives each test a temporary folder, captured log lines, a world and a record of the OnFetched
// calls. That record is not reset by MakeStore, so tests that create several stores clear it
// themselves where it matters.
class RemoteConfigFetchTest : public ::testing::Test {
 protected:
  // Log lines hold formatted times such as 2030-01-01 00:02:00, which would otherwise depend on
  // the time zone of the machine.
  void SetUp() override { UseUtc(); }

  // Creates the store with a service that reads url and keeps its last good document at lastGood,
  // or in last-good.json of the test folder when that is empty. The world's game object owns the
  // store, so the returned reference must not be used after that world is gone. Passing another
  // path keeps a test away from a copy it did not mean to read.
  RemoteConfigDataStore& MakeStore(const std::string& url, std::string lastGood = "") {
    DesktopRemoteConfigService::Options o;
    o.sourceUrl = url;
    o.lastGoodPath = lastGood.empty() ? dir.File("last-good.json") : lastGood;
    // The clock stands still at 2030-01-01 00:00:00, so throttle ends and fetch times can be
    // compared as exact text.
    o.wallClock = [] { return FixedWallTime(); };
    auto& store = eng::GameObject::Create("RemoteConfig").AddComponent<RemoteConfigDataStore>();
    store.SetService(std::make_shared<DesktopRemoteConfigService>(std::move(o)));
    // Records the thread and the value as they are during the call, so tests can tell that the
    // values were applied first. The lambda refers to the store that holds it, so it does not
    // outlive its reference.
    store.OnFetched.push_back([this, &store] {
      ++fetchedCalls;
      fetchedOnThread = std::this_thread::get_id();
      valueSeenByOnFetched = store.InterstitialFirstShow.Value;
    });
    return store;
  }

  // Steps frames (at 1/60 s of game time each) until done() holds, giving the worker a moment of
  // real time between frames. Returns the frames stepped, or -1 when it never held.
  int StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    // Counting starts at 1 and the condition is tested after each frame, so success always returns
    // a positive number and callers can check for greater than 0.
    for (int i = 1; i <= maxFrames; ++i) {
      eng::World::Current().Frame();
      if (done()) return i;
      // Game time runs much faster than real time here. Without the pause all 3000 frames could be
      // over before the worker had its answer.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return -1;
  }
  // A fetch has ended (whatever the outcome) once the service is no longer pending and the
  // store has had a frame to read it.
  int StepUntilFetchEnded(RemoteConfigDataStore& store) {
    // Before the start delay is over the status is None, which is not Pending either. Without this
    // flag those early frames would count as a finished fetch.
    bool started = false;
    int settled = 0;
    return StepUntil([&] {
      auto* s = store.Service();
      if (s->Info().lastFetchStatus != LastFetchStatus::None) started = true;
      if (started && s->Info().lastFetchStatus != LastFetchStatus::Pending) ++settled;
      // The status can change before the store has acted on it. If the fetch is first seen as
      // ended on frame 20, the helper returns 22, which leaves the store two more frames to log or
      // apply the outcome.
      return settled >= 3;
    });
  }

  // Members are destroyed in reverse order, so the world and its stores go first, while the log
  // capture and the folder still exist.
  TempDir dir;
  LogCapture log;
  eng::World world;
  int fetchedCalls = 0;
  std::thread::id fetchedOnThread;
  // None of the documents here sends -1 for this key, so it stands for OnFetched not having run.
  int valueSeenByOnFetched = -1;
};

TEST_F(RemoteConfigFetchTest, SuccessAppliesTheServerValuesAfterTheStartDelay) {
  LocalServer server;
  // The values probe the conversions: 2.9 becomes 2 and -2.9 becomes -2, both cut towards zero,
  // and the list is split at commas and semicolons with the piece x dropped, leaving 5, 9, 12. A
  // key the store does not know is ignored without a log line.
  server.body = R"({"InterstitialFirstShow": 2.9, "RoomBtnFirstShow": -2.9,
                    "StageIndexList": "5, 9;x,12", "MissionTextShow": false,
                    "ClearEffDelay": 1.5, "PushIcon": "icon_x", "PushHourList": "1;2",
                    "UnknownKey": 1})";
  std::vector<json> events;
  // The listener refers to a local vector while the event log is shared, so it is removed again
  // before the vector goes.
  int listener = EventLog::Get().AddListener([&](const json& e) {
    if (e["ev"] == "config") events.push_back(e);
  });
  auto& store = MakeStore(server.Url());

  world.RunFrames(11);  // 0.183 s: before the start delay nothing is asked
  EXPECT_EQ(server.hits, 0);
  EXPECT_EQ(store.InterstitialFirstShow.Value, 1);  // readers see the defaults meanwhile
  ASSERT_GT(StepUntil([&] { return fetchedCalls > 0; }), 0);
  EventLog::Get().RemoveListener(listener);

  EXPECT_EQ(store.InterstitialFirstShow.Value, 2);
  EXPECT_EQ(store.RoomBtnFirstShow.Value, -2);
  EXPECT_EQ(store.StageIndexList.Value, (std::vector<int>{5, 9, 12}));
  EXPECT_FALSE(store.MissionTextShow.Value);
  EXPECT_FLOAT_EQ(store.ClearEffDelay.Value, 1.5f);
  EXPECT_EQ(store.PushIcon.Value, "icon_x");
  EXPECT_EQ(store.PushHourList.Value, (std::vector<int>{1, 2}));
  // Keys the server does not set read back as their defaults.
  EXPECT_EQ(store.PushTimeDecreasing.Value, 6);
  EXPECT_TRUE(store.RankViewON.Value);
  EXPECT_EQ(store.PushTextNumberList.Value, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  EXPECT_TRUE(store.IsAlreadyFetched());
  EXPECT_EQ(fetchedCalls, 1);
  // The worker only fetches; the callback must arrive on the thread that steps the frames, where
  // game objects may be touched.
  EXPECT_EQ(fetchedOnThread, std::this_thread::get_id());
  EXPECT_EQ(valueSeenByOnFetched, 2);  // posted after the values were applied
  // Five more seconds of game time, in which a second fetch or a repeated callback would show.
  world.RunFrames(300);
  EXPECT_EQ(fetchedCalls, 1);
  EXPECT_EQ(server.hits, 1);  // one fetch per run
  // The listener was removed right after the frame in which OnFetched ran, so all three events
  // must have been raised by then.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0]["what"], "fetch_start");
  EXPECT_EQ(events[1]["what"], "fetch_done");
  EXPECT_EQ(events[2]["what"], "applied");
  // Only the diagnostic of the dropped list piece; nothing else was wrong.
  EXPECT_EQ(log.lines.size(), 1u) << log.lines[0];
  EXPECT_EQ(log.CountContaining("\"StageIndexList\""), 1);

  // The document is kept for a start without network.
  std::ifstream kept(dir.File("last-good.json"));
  // The copy holds the document as the server sent it: 2.9 here, not the converted 2. Values read
  // from the copy go through conversion again.
  json file = json::parse(kept);
  EXPECT_EQ(file["source"], server.Url());
  EXPECT_EQ(file["values"]["InterstitialFirstShow"], 2.9);
}

TEST_F(RemoteConfigFetchTest, AnActivationThatChangesNothingStillCounts) {
  LocalServer server;  // an empty document: every key reads back as its default
  // Starts as true so that the check fails if no applied event arrives at all.
  bool changed = true;
  int listener = EventLog::Get().AddListener([&](const json& e) {
    if (e["ev"] == "config" && e["what"] == "applied") changed = e["changed"];
  });
  auto& store = MakeStore(server.Url());
  ASSERT_GT(StepUntil([&] { return fetchedCalls > 0; }), 0);
  EventLog::Get().RemoveListener(listener);
  EXPECT_FALSE(changed);
  EXPECT_TRUE(store.IsAlreadyFetched());
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(RemoteConfigFetchTest, ThrottledLogsTheEndTimeAndKeepsTheDefaults) {
  // A usable header sets the end of the throttling: 120 s after the fixed clock is 00:02:00. One
  // that cannot be read, such as soon, falls back to 60 s, giving 00:01:00, and adds a diagnostic
  // line.
  struct Case {
    const char* retryAfter;
    const char* until;
    int extraLines;  // a bad header is reported once
  };
  for (const Case& c :
       {Case{"120", "2030-01-01 00:02:00", 0}, Case{"soon", "2030-01-01 00:01:00", 1},
        Case{"", "2030-01-01 00:01:00", 1}}) {
    // Each case has its own world, so the store of the case before is gone and cannot add log
    // lines or requests.
    eng::World w;
    log.lines.clear();
    fetchedCalls = 0;
    LocalServer server;
    server.status = 429;
    // A valid document comes with the 429 status, so the value staying at 1 shows that the body of
    // a throttled answer is not applied.
    server.body = R"({"InterstitialFirstShow": 5})";
    if (*c.retryAfter) server.headers = {{"Retry-After", c.retryAfter}};
    // Nothing has been written at this path, so no kept copy can supply values or add a log line.
    auto& store = MakeStore(server.Url(), dir.File(std::string("none-") + c.retryAfter));
    ASSERT_GT(StepUntilFetchEnded(store), 0);
    w.RunFrames(180);

    EXPECT_EQ(log.CountContaining("Fetch throttled until " + std::string(c.until)), 1)
        << c.retryAfter;
    EXPECT_EQ(static_cast<int>(log.lines.size()), 1 + c.extraLines);
    EXPECT_FALSE(store.IsAlreadyFetched());
    EXPECT_EQ(fetchedCalls, 0);
    EXPECT_EQ(store.InterstitialFirstShow.Value, 1);
    EXPECT_EQ(server.hits, 1);  // no fetch is retried after a failure
  }
}

TEST_F(RemoteConfigFetchTest, FailuresLogOnceAndAreNotRetried) {
  LocalServer server;
  server.status = 500;
  auto& store = MakeStore(server.Url());
  ASSERT_GT(StepUntilFetchEnded(store), 0);
  // Five seconds of game time after the failure, enough to reveal a retry. The failure itself
  // gives two lines: the general one and the one with its cause.
  world.RunFrames(300);
  EXPECT_EQ(log.CountContaining("Fetch failed for unknown reason"), 1);
  EXPECT_EQ(log.CountContaining("HTTP status 500"), 1);
  EXPECT_EQ(server.hits, 1);
  EXPECT_FALSE(store.IsAlreadyFetched());
  EXPECT_EQ(store.InterstitialFirstShow.Value, 1);
}

TEST_F(RemoteConfigFetchTest, NothingListensAtTheAddress) {
  int port;
  {
    // The server is destroyed at the end of the block, which leaves a port number on which nobody
    // listens.
    LocalServer gone;  // a port that was free a moment ago
    port = gone.port;
  }
  auto& store = MakeStore("http://127.0.0.1:" + std::to_string(port) + "/config.json");
  ASSERT_GT(StepUntilFetchEnded(store), 0);
  EXPECT_EQ(log.CountContaining("Fetch failed for unknown reason"), 1);
  EXPECT_FALSE(store.IsAlreadyFetched());
}

TEST_F(RemoteConfigFetchTest, RedirectsAreFollowedUpToThreeAndOnlyToTheWeb) {
  struct Case {
    std::string path;
    std::string redirectTo;
    bool applied;
    const char* why;
  };
  // The number in the path is how many further hops come before the final target, so hop0 means
  // one redirect, hop2 three and hop3 four. The limit therefore lies between the second and third
  // entries. The last two entries fail on the scheme of the target, not on the number of
  // redirects.
  const std::vector<Case> cases = {
      {"/hop0", "/config.json", true, ""},
      {"/hop2", "/config.json", true, ""},  // three redirects
      {"/hop3", "/config.json", false, "more than 3 redirects"},
      {"/hop0", "config.json", true, ""},  // relative to the folder
      {"/hop0", "file:///etc/passwd", false, "redirect refused"},
      {"/hop0", "ftp://127.0.0.1/config.json", false, "redirect refused"},
  };
  for (const Case& c : cases) {
    eng::World w;
    log.lines.clear();
    LocalServer server;
    server.body = R"({"InterstitialFirstShow": 6})";
    server.redirectTo = c.redirectTo;
    auto& store = MakeStore(server.Origin() + c.path, dir.File("none"));
    ASSERT_GT(StepUntilFetchEnded(store), 0);
    w.RunFrames(3);
    EXPECT_EQ(store.IsAlreadyFetched(), c.applied) << c.path << " -> " << c.redirectTo;
    // A refused redirect leaves the default 1, while 6 can only have come from the server's
    // document.
    EXPECT_EQ(store.InterstitialFirstShow.Value, c.applied ? 6 : 1) << c.path;
    if (!c.applied) {
      EXPECT_EQ(log.CountContaining(c.why), 1) << c.path << " -> " << c.redirectTo;
    }
  }
}

// Pacing of the answer (MainThreadDispatcher.h) as reproducible runs and replays use it.
class AnswerPacingTest : public RemoteConfigFetchTest {
 protected:
  // Frames until the values are applied, the answer held back by the server for `delay` of
  // wall time after the request.
  int FramesToApply(AnswerPacing pacing, std::chrono::milliseconds delay) {
    eng::World w;
    fetchedCalls = 0;
    // Set before the store exists, so the pacing is in force when the request goes out.
    MainThreadDispatcher::Of(w)->SetAnswerPacing(pacing);
    LocalServer server;
    server.hold = true;
    server.body = R"({"InterstitialFirstShow": 3})";
    auto& store = MakeStore(server.Url(), dir.File("none"));
    // The answer has to be released from another thread: with Awaited pacing a frame blocks the
    // test thread until the answer is in, so a release placed after that frame would come too
    // late.
    std::thread releaser([&] {
      while (server.hits == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::this_thread::sleep_for(delay);
      server.Release();
    });
    int frames = 0;
    // There is no sleep between frames, unlike in StepUntil, because awaited frames do the waiting
    // themselves. The limit ends the loop if the values are never applied.
    while (!store.IsAlreadyFetched() && frames < 3000) {
      w.Frame();
      ++frames;
    }
    // The thread refers to the local server and delay, so it has to finish before they go.
    releaser.join();
    EXPECT_EQ(store.InterstitialFirstShow.Value, 3);
    return frames;
  }
};

TEST_F(AnswerPacingTest, AReproducibleRunLandsTheAnswerOnTheSameFrameHoweverLongItTakes) {
  // The two runs differ only in how long the server holds the answer, so equal frame numbers show
  // that real time has no influence on where the answer lands.
  const int quick = FramesToApply(AnswerPacing::Awaited, std::chrono::milliseconds(0));
  EXPECT_EQ(FramesToApply(AnswerPacing::Awaited, std::chrono::milliseconds(300)), quick);
  // The start delay of 0.2 s ends on frame 13, then a frame each: defaults and fetch, the
  // answer, the activation.
  EXPECT_EQ(quick, 13 + 3);
}

TEST_F(AnswerPacingTest, NoAnswerInTimeIsAFailedFetchAndALateOneIsDropped) {
  MainThreadDispatcher::Of(world)->SetAnswerPacing(AnswerPacing::Awaited);
  // The timeout is real time, not game time. A frame that waits for the held answer gives up after
  // 0.2 s and the fetch counts as failed.
  MainThreadDispatcher::Of(world)->SetAnswerTimeout(0.2);
  LocalServer server;
  server.hold = true;
  server.body = R"({"InterstitialFirstShow": 3})";
  auto& store = MakeStore(server.Url(), dir.File("none"));
  std::vector<json> answers;
  int listener = EventLog::Get().AddListener([&](const json& e) {
    if (e["ev"] == "answer") answers.push_back(e);
  });
  const auto start = std::chrono::steady_clock::now();
  // Twenty frames cover the start delay, the request and the wait that times out.
  world.RunFrames(20);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // The real answer arrives only now. The 60 frames after it would let it in if it were still
  // accepted, but the values stay at their defaults and only the timed-out answer is reported.
  server.Release();
  world.RunFrames(60);
  EventLog::Get().RemoveListener(listener);
  EXPECT_EQ(log.CountContaining("Fetch failed for unknown reason"), 1);
  EXPECT_EQ(log.CountContaining("no answer in time"), 1);
  EXPECT_FALSE(store.IsAlreadyFetched());
  EXPECT_EQ(store.InterstitialFirstShow.Value, 1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["what"], "config");
  EXPECT_EQ(answers[0]["timedOut"], true);
}

TEST_F(AnswerPacingTest, AReplayLetsTheAnswerInOnlyWhenReleased) {
  auto queue = MainThreadDispatcher::Of(world);
  // With this pacing an answer that has arrived is held in the dispatcher until ReleaseAnswer is
  // called.
  queue->SetAnswerPacing(AnswerPacing::Scripted);
  LocalServer server;
  server.body = R"({"InterstitialFirstShow": 3})";
  auto& store = MakeStore(server.Url(), dir.File("none"));
  ASSERT_GT(StepUntil([&] { return server.hits == 1; }), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the answer is in by now
  // The frames go by with the answer already there, so a status that is still Pending shows that
  // neither frames nor real time let it in.
  for (int i = 0; i < 100; ++i) world.Frame();
  EXPECT_EQ(store.Service()->Info().lastFetchStatus, LastFetchStatus::Pending);
  queue->ReleaseAnswer();
  world.RunFrames(2);  // the answer, then the activation
  EXPECT_TRUE(store.IsAlreadyFetched());
  EXPECT_EQ(store.InterstitialFirstShow.Value, 3);

  // A release with nothing to let in is the replay going another way: an error event.
  std::vector<json> errors;
  // Added before the release, so the error is caught whether it is raised in the call or in the
  // next frame.
  int listener = EventLog::Get().AddListener([&](const json& e) {
    if (e["ev"] == "error") errors.push_back(e);
  });
  queue->ReleaseAnswer();
  world.Frame();
  EventLog::Get().RemoveListener(listener);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["text"], "answer: no outside request is waiting for its answer");
}

TEST_F(RemoteConfigFetchTest, MalformedDocumentsAreFailedFetches) {
  // These bodies arrive with a successful status and fail on their content. The array is valid
  // JSON, but a document has to be an object with keys.
  for (const char* body : {"{\"InterstitialFirstShow\": 3", "[1, 2, 3]", "", "<html></html>"}) {
    eng::World w;
    log.lines.clear();
    LocalServer server;
    server.body = body;
    auto& store = MakeStore(server.Url(), dir.File("unused.json"));
    ASSERT_GT(StepUntilFetchEnded(store), 0) << body;
    EXPECT_EQ(log.CountContaining("Fetch failed for unknown reason"), 1) << body;
    EXPECT_EQ(log.CountContaining("the document"), 1) << body;
    EXPECT_EQ(store.InterstitialFirstShow.Value, 1);
    EXPECT_FALSE(store.IsAlreadyFetched());
  }
}

TEST_F(RemoteConfigFetchTest, BadValuesFromAFileKeepTheirDefaultsWithOneLineEach) {
  // Every piece is a valid number, so it is the length of the list that gets it refused. The whole
  // list then falls back to its default, unlike a short list with one bad piece, which only loses
  // that piece.
  std::string many;
  for (int i = 0; i < 2000; ++i) many += "1,";
  // The bad entries differ in kind: text that is no number, values that are not finite, magnitudes
  // a float or int cannot hold, the wrong JSON type, numbers outside what the entry accepts, a
  // path in place of an icon name, and oversized text. Each must fail alone, without holding up
  // the good entries at the end.
  json doc = {
      {"InterstitialFirstShow", "abc"},
      {"InterstitialInterval", "NaN"},
      {"ClearEffDelay", 1e300},
      {"ClearDelayAfterEff", "-inf"},
      {"FailurePanelPattern", 1e10},
      {"RoomBtnFirstShow", json::object({{"a", 1}})},
      {"PushTimeDecreasing", "99999"},
      {"MissionTextShow", "maybe"},
      {"MinigameReward", 2},
      {"AutoNextStage", json::array({true})},
      {"PushIcon", "../../etc/passwd"},
      {"PushHourList", "1000,2000"},
      {"PushTextNumberList", "0;9"},
      {"StageIndexList", many},
      {"ReviewPopShowLevel", std::string(20000, '7')},
      // Good ones still apply.
      {"StageOrderPattern", "3"},
      {"BonusStageON", true},
  };
  dir.Write("config.json", doc.dump());
  auto& store = MakeStore("file://" + dir.File("config.json"));
  ASSERT_GT(StepUntil([&] { return store.IsAlreadyFetched(); }), 0);

  const std::vector<std::string> bad = {
      "InterstitialFirstShow", "InterstitialInterval", "ClearEffDelay",      "ClearDelayAfterEff",
      "FailurePanelPattern",   "RoomBtnFirstShow",     "PushTimeDecreasing", "MissionTextShow",
      "MinigameReward",        "AutoNextStage",        "PushIcon",           "PushHourList",
      "PushTextNumberList",    "StageIndexList",       "ReviewPopShowLevel"};
  // Keys are searched for with their quotes, so one that is part of a longer name does not match.
  // The total of 15 lines then shows that the good entries logged nothing.
  for (const std::string& key : bad) EXPECT_EQ(log.CountContaining("\"" + key + "\""), 1) << key;
  EXPECT_EQ(log.lines.size(), bad.size());

  // Every entry still has its built-in default.
  RemoteConfigDataStore defaults;
  // The second store belongs to no game object and never fetches, so it still has the built-in
  // values. Comparing with it keeps the test valid when a default is changed.
  EXPECT_EQ(store.InterstitialFirstShow.Value, defaults.InterstitialFirstShow.Value);
  EXPECT_EQ(store.InterstitialInterval.Value, defaults.InterstitialInterval.Value);
  EXPECT_EQ(store.ClearEffDelay.Value, defaults.ClearEffDelay.Value);
  EXPECT_EQ(store.ClearDelayAfterEff.Value, defaults.ClearDelayAfterEff.Value);
  EXPECT_EQ(store.FailurePanelPattern.Value, defaults.FailurePanelPattern.Value);
  EXPECT_EQ(store.RoomBtnFirstShow.Value, defaults.RoomBtnFirstShow.Value);
  EXPECT_EQ(store.PushTimeDecreasing.Value, defaults.PushTimeDecreasing.Value);
  EXPECT_EQ(store.MissionTextShow.Value, defaults.MissionTextShow.Value);
  EXPECT_EQ(store.MinigameReward.Value, defaults.MinigameReward.Value);
  EXPECT_EQ(store.AutoNextStage.Value, defaults.AutoNextStage.Value);
  EXPECT_EQ(store.PushIcon.Value, defaults.PushIcon.Value);
  EXPECT_EQ(store.PushHourList.Value, defaults.PushHourList.Value);
  EXPECT_EQ(store.PushTextNumberList.Value, defaults.PushTextNumberList.Value);
  EXPECT_EQ(store.StageIndexList.Value, defaults.StageIndexList.Value);
  EXPECT_EQ(store.ReviewPopShowLevel.Value, defaults.ReviewPopShowLevel.Value);
  EXPECT_EQ(store.StageOrderPattern.Value, 3);
  EXPECT_TRUE(store.BonusStageON.Value);
}

TEST_F(RemoteConfigFetchTest, TheShippedExampleHoldsEveryKeyAtItsDefault) {
  auto& store =
      MakeStore(std::string("file://") + MISCHIEF_ASSETS_DIR "/remote-config.example.json");
  ASSERT_GT(StepUntil([&] { return store.IsAlreadyFetched(); }), 0);
  // An empty log means that no value in the file was refused; a refused value would also read back
  // as its default and go unnoticed below.
  EXPECT_TRUE(log.lines.empty()) << log.lines[0];
  std::ifstream in(std::string(MISCHIEF_ASSETS_DIR) + "/remote-config.example.json");
  json example = json::parse(in);
  RemoteConfigDataStore defaults;
  size_t keys = 0;
  // Finding every entry's key in the file, together with equal counts, means that the file has no
  // key the store does not know.
  defaults.ForEachEntry([&](auto& entry) {
    ++keys;
    EXPECT_TRUE(example.contains(entry.PropertyName)) << entry.PropertyName;
  });
  EXPECT_EQ(example.size(), keys);
  EXPECT_EQ(store.StageIndexList.Value, defaults.StageIndexList.Value);
  EXPECT_EQ(store.PushHourList.Value, defaults.PushHourList.Value);
  EXPECT_EQ(store.RoomBtnFirstShow.Value, defaults.RoomBtnFirstShow.Value);
  EXPECT_EQ(store.PushIcon.Value, defaults.PushIcon.Value);
}

TEST_F(RemoteConfigFetchTest, FileSourcesThatAreNotRegularFilesFail) {
  ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);  // reading it would block forever
  for (std::string name : {"fifo", "missing.json", ""}) {
    eng::World w;
    log.lines.clear();
    auto& store = MakeStore("file://" + dir.File(name), dir.File("unused.json"));
    // Nobody writes to the pipe, so reaching the end of the fetch shows that the service refused
    // it instead of waiting for data.
    ASSERT_GT(StepUntilFetchEnded(store), 0) << name;
    EXPECT_EQ(log.CountContaining("Fetch failed for unknown reason"), 1) << name;
  }
}

TEST_F(RemoteConfigFetchTest, TheGameKeepsRunningWhileASlowServerAnswers) {
  LocalServer server;
  server.hold = true;
  server.body = R"({"InterstitialFirstShow": 4})";
  auto& store = MakeStore(server.Url());
  auto& counter = eng::GameObject::Create("counter").AddComponent<FrameCounter>();
  // Waits until the request has reached the server, so the measured frames all fall into the time
  // the answer is held back.
  ASSERT_GT(StepUntil([&] { return server.hits == 1; }), 0);

  // Two seconds of game time while the server sits on the answer: every frame is stepped.
  const int before = counter.updates;
  const double t0 = world.clock.Time();
  for (int i = 0; i < 120; ++i) world.Frame();
  EXPECT_EQ(counter.updates - before, 120);
  // 120 frames of 1/60 s make 2 s; the tolerance only allows for rounding in the sum.
  EXPECT_NEAR(world.clock.Time() - t0, 2.0, 1e-9);
  EXPECT_FALSE(store.IsAlreadyFetched());
  EXPECT_EQ(store.InterstitialFirstShow.Value, 1);

  server.Release();
  ASSERT_GT(StepUntil([&] { return store.IsAlreadyFetched(); }), 0);
  EXPECT_EQ(store.InterstitialFirstShow.Value, 4);
}

TEST_F(RemoteConfigFetchTest, ALateAnswerAfterTheStoreIsGoneIsDropped) {
  LocalServer server;
  server.hold = true;
  {
    eng::World w;
    MakeStore(server.Url());
    // The server is still holding its answer when the block ends. Tearing down the service must
    // therefore not wait for that answer, or the test would never get to the release below.
    ASSERT_GT(StepUntil([&] { return server.hits == 1; }), 0);
  }  // the world, the store and its service go while the request is in flight
  server.Release();
  // Real time for the late answer to come in; the frames after it would run anything it had posted
  // to the remaining world.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  world.RunFrames(10);
  EXPECT_EQ(fetchedCalls, 0);
}

TEST_F(RemoteConfigFetchTest, AStartWithoutNetworkUsesTheLastGoodDocumentOfTheSameSource) {
  LocalServer server;
  server.body = R"({"InterstitialFirstShow": 7, "PushIcon": "icon_y"})";
  {
    eng::World w;
    auto& first = MakeStore(server.Url());
    // This successful run writes last-good.json, which the following blocks start from.
    ASSERT_GT(StepUntil([&] { return first.IsAlreadyFetched(); }), 0);
  }
  server.status = 503;
  {
    eng::World w;
    log.lines.clear();
    auto& store = MakeStore(server.Url());
    ASSERT_GT(StepUntilFetchEnded(store), 0);
    // The kept values are applied, yet the run does not count as fetched and OnFetched stays
    // silent, so callers can tell old values from fresh ones.
    EXPECT_EQ(store.InterstitialFirstShow.Value, 7);
    EXPECT_EQ(store.PushIcon.Value, "icon_y");
    EXPECT_EQ(log.CountContaining("Fetch failed for unknown reason"), 1);
    EXPECT_EQ(log.CountContaining("using the values last fetched 2030-01-01 00:00:00"), 1);
    EXPECT_FALSE(store.IsAlreadyFetched());  // nothing was fetched in this run
    EXPECT_EQ(fetchedCalls, 0);
  }
  {
    // A copy fetched from another address says nothing about this one.
    eng::World w;
    // Same server, different path: the kept copy is matched by its whole address, so the default 1
    // stays in place.
    auto& other = MakeStore("http://127.0.0.1:" + std::to_string(server.port) + "/other.json");
    ASSERT_GT(StepUntilFetchEnded(other), 0);
    EXPECT_EQ(other.InterstitialFirstShow.Value, 1);
  }
  {
    eng::World w;
    // Overwrites the good copy with one that breaks off in the middle. It is reported as damaged
    // and the defaults are used.
    dir.Write("last-good.json", "{\"source\": ");
    log.lines.clear();
    auto& store = MakeStore(server.Url());
    ASSERT_GT(StepUntilFetchEnded(store), 0);
    EXPECT_EQ(store.InterstitialFirstShow.Value, 1);
    EXPECT_EQ(log.CountContaining("is damaged"), 1);
  }
}

// The kept copy is compact and bounded: a wide document nested near the limit used to be written
// indented, thousands of times its own size, and read back whole at the next offline start.
TEST_F(RemoteConfigFetchTest, TheLastGoodCopyIsCompactAndNeverReadPastItsLimit) {
  std::string wide;
  for (int i = 0; i < 20000; ++i) wide += "1,";
  // Drops the last comma, without which the array would not be valid JSON.
  wide.pop_back();
  LocalServer server;
  server.body = R"({"InterstitialFirstShow": 7, "Pad": )" + std::string(60, '[') + wide +
                std::string(60, ']') + "}";
  {
    eng::World w;
    auto& first = MakeStore(server.Url());
    ASSERT_GT(StepUntil([&] { return first.IsAlreadyFetched(); }), 0);
  }
  const auto size = std::filesystem::file_size(dir.File("last-good.json"));
  // The body is about 40 KB. The copy may add 200 bytes for the source and the other fields around
  // it, which leaves no room for indentation.
  EXPECT_LT(size, server.body.size() + 200);

  server.status = 503;
  // This copy is well formed, names the right source and holds the value 8; only the 2 MiB of
  // padding is wrong with it. Reading back 1 instead of 8 therefore shows that the size alone gets
  // it refused.
  dir.Write("last-good.json", R"({"source": ")" + server.Url() +
                                  R"(", "values": {"InterstitialFirstShow": 8}, "pad": ")" +
                                  std::string(size_t(2) << 20, 'x') + "\"}");
  eng::World w;
  log.lines.clear();
  auto& store = MakeStore(server.Url());
  ASSERT_GT(StepUntilFetchEnded(store), 0);
  EXPECT_EQ(store.InterstitialFirstShow.Value, 1);
  EXPECT_EQ(log.CountContaining("larger than"), 1);
}

// A service whose start-up request cannot be issued.
class ThrowingService : public RemoteConfigService {
 public:
  // Game time of each start-up request, for checking the spacing of the retries.
  std::vector<double> attempts;
  // Claims a source so that the store goes on to the start-up request; without one it would only
  // log that the address is missing.
  bool HasSource() const override { return true; }
  void CheckAndFixDependencies(const Context&, std::function<void(DependencyStatus)>) override {
    // Noted before the throw, so that failed tries are recorded. The callback is never called, so
    // the exception is all the store learns.
    attempts.push_back(eng::Time::Now());
    throw std::runtime_error("service not ready");
  }
  // The remaining overrides only complete the interface, because the start-up check never
  // succeeds.
  void SetDefaults(std::map<std::string, json>) override {}
  void Fetch(std::chrono::seconds, const Context&, std::function<void()>) override {}
  RemoteConfigInfo Info() const override { return {}; }
  void Activate(const Context&, std::function<void(bool)>) override {}
  ConfigValue GetValue(std::string_view) const override { return {}; }
  bool ActivateLastGood(std::string*) override { return false; }
};

TEST_F(RemoteConfigFetchTest, AStartUpRequestThatThrowsIsRetriedFiveTimes) {
  auto service = std::make_shared<ThrowingService>();
  auto& store = eng::GameObject::Create("RemoteConfig").AddComponent<RemoteConfigDataStore>();
  store.SetService(service);
  // The last retry is due at 0.2 + 5 * 0.6 = 3.2 s, so ten seconds leave ample time for an
  // unwanted seventh try.
  world.RunFor(10.0);
  // 0.2 s after start, then every 0.6 s: the first try and five retries.
  ASSERT_EQ(service->attempts.size(), 6u);
  // The tolerance of 0.02 s is slightly more than one frame of 1/60 s, since a delay can only end
  // on a frame.
  for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(service->attempts[i], 0.2 + 0.6 * i, 0.02) << i;
  EXPECT_EQ(store.reloadCount, RemoteConfigDataStore::reloadCountMAX);
  EXPECT_EQ(store.InterstitialFirstShow.Value, 1);
}

TEST_F(RemoteConfigFetchTest, NoAddressMeansNoFetch) {
  auto& store = MakeStore("");
  // Well past the 0.2 s start delay. The status None shows that no fetch was begun, as opposed to
  // one that failed.
  world.RunFor(2.0);
  EXPECT_EQ(log.CountContaining("no source address"), 1);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(store.Service()->Info().lastFetchStatus, LastFetchStatus::None);
}

}  // namespace
}  // namespace mischief
