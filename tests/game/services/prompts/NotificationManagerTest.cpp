/*
 * Runs the notification manager against a real desktop service, with a settable clock and a
 * callback that records notifications instead of displaying them. Leaving the app schedules a
 * series of reminders, and returning or starting again cancels it. The service keeps its schedule
 * in a JSON file, so a second service on the same directory picks up what the first one left.
 * Tests move time by changing one field and then run a frame or poll the service. Results are read
 * from the service, the recorded notifications, the event log and the file.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/World.h"
#include "game/automation/EventLog.h"
#include "game/services/DesktopNotificationService.h"
#include "game/services/NotificationManager.h"
#include "game/services/RemoteConfigDataStore.h"
#include "tests/game/services/config/ServiceTestSupport.h"

namespace mischief {
namespace {

using namespace testing_support;
using json = nlohmann::json;
using namespace std::chrono;

// The clocks and callbacks handed out here capture the fixture, so a service or manager made by it
// must not be used after the test ends. The directory is declared first and therefore removed
// last, after the world and the service are gone.
class NotificationManagerTest : public ::testing::Test {
 protected:
  NotificationManagerTest() {
    // The fire time is compared as calendar text further down, which would shift with the
    // machine's time zone.
    UseUtc();
    listener = EventLog::Get().AddListener([this](const json& e) {
      if (e["ev"] == "notification") events.push_back(e);
    });
  }
  // The listener writes to a member, so it has to be gone before the members are destroyed. The
  // destructor body runs before that happens.
  ~NotificationManagerTest() override { EventLog::Get().RemoveListener(listener); }

  std::shared_ptr<DesktopNotificationService> MakeService() {
    DesktopNotificationService::Options o;
    // The path is the same for each service a test makes, which is how a restart is imitated.
    o.schedulePath = dir.File("notifications.json");
    o.wallClock = [this] { return now; };
    // Returning true reports the notification as presented; the copy in the list is what the tests
    // inspect.
    o.present = [this](const LocalNotification& n) {
      shown.push_back(n);
      return true;
    };
    return std::make_shared<DesktopNotificationService>(std::move(o));
  }
  NotificationManager& MakeManager() {
    service = MakeService();
    auto& m = eng::GameObject::Create("Notifications").AddComponent<NotificationManager>();
    m.SetService(service);
    // Manager and service read the same field, so a change to it moves both together and due times
    // stay comparable.
    m.wallClock = [this] { return now; };
    // The frame runs in the current world, which is the inner one when a test has made its own.
    eng::World::Current().Frame();  // starts: registers the channel
    return m;
  }
  RemoteConfigDataStore& MakeStore() {
    // No source address is set, so it keeps what the test puts in it.
    return eng::GameObject::Create("RemoteConfig").AddComponent<RemoteConfigDataStore>();
  }
  // Minutes from now of each pending notification.
  std::vector<int64_t> DueMinutes() const {
    std::vector<int64_t> out;
    for (const auto& e : service->Scheduled())
      out.push_back(duration_cast<minutes>(e.notification.fireTime - now).count());
    return out;
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const json& e : events) n += e["what"] == what;
    return n;
  }

  TempDir dir;
  LogCapture log;
  eng::World world;
  system_clock::time_point now = FixedWallTime();
  std::shared_ptr<DesktopNotificationService> service;
  std::vector<LocalNotification> shown;
  std::vector<json> events;
  int listener = 0;
};

TEST_F(NotificationManagerTest, GoingToTheBackgroundSchedulesTheDefaultSeries) {
  auto& m = MakeManager();
  const NotificationChannel& channel = service->Channels().at("regularly");
  EXPECT_EQ(channel.name, "regularly push");
  EXPECT_EQ(channel.description, "Notification is pushed regularly");
  EXPECT_EQ(channel.importance, 4);
  EXPECT_FALSE(channel.canBypassDnd || channel.canShowBadge || channel.enableLights ||
               channel.enableVibration);

  // The first hour entry is 12, so its reminder is due after 12 * 60 - 6 = 714 minutes, or 11
  // hours 54. The last entry, 168, gives 167 hours 54.
  m.OnApplicationPause(true);  // no store: the built-in defaults
  // Each is due its hour entry minus six minutes after leaving.
  EXPECT_EQ(DueMinutes(),
            (std::vector<int64_t>{11 * 60 + 54, 23 * 60 + 54, 47 * 60 + 54, 71 * 60 + 54,
                                  95 * 60 + 54, 119 * 60 + 54, 143 * 60 + 54, 167 * 60 + 54}));
  for (const auto& e : service->Scheduled()) {
    EXPECT_EQ(e.notification.title, "【🍒😈It's prank time！😈🍒】");
    EXPECT_EQ(e.notification.text, "⚡️Let's play a prank on him😎⚡️");
    EXPECT_EQ(e.notification.smallIcon, "icon_s");
    EXPECT_EQ(e.notification.largeIcon, "icon_l");
    EXPECT_EQ(e.notification.number, 1);
    EXPECT_EQ(e.channelId, "regularly");
  }
  EXPECT_EQ(m._contents.size(), 8u);
  ASSERT_EQ(Count("scheduled"), 8);
  // The last reminder in seconds: 167 * 60 + 54 = 10074 minutes, times 60 is 604440. Counted from
  // midnight on the first of January, that is six days, 23 hours and 54 minutes, hence the date
  // below.
  EXPECT_EQ(events.back()["inSeconds"], (167 * 60 + 54) * 60);
  EXPECT_EQ(events.back()["fire"], "2030-01-07 23:54:00");

  // The schedule is in the data directory once the frame is over.
  world.Frame();
  std::ifstream in(dir.File("notifications.json"));
  EXPECT_EQ(json::parse(in)["scheduled"].size(), 8u);
}

TEST_F(NotificationManagerTest, EachSwitchReplacesTheSeriesAndReturningClearsIt) {
  auto& m = MakeManager();
  for (int i = 0; i < 3; ++i) m.OnApplicationPause(true);
  EXPECT_EQ(service->Scheduled().size(), 8u);
  // The first switch finds nothing to cancel, while the second and the third each remove the eight
  // before them: 2 * 8 = 16. Returning then removes the last eight, which makes 24.
  EXPECT_EQ(Count("cancelled"), 16);
  EXPECT_EQ(m._contents.size(), 8u);  // grows only when the hour list outgrows it

  m.OnApplicationPause(false);
  EXPECT_TRUE(service->Scheduled().empty());
  EXPECT_EQ(Count("cancelled"), 24);
  world.Frame();
  std::ifstream in(dir.File("notifications.json"));
  EXPECT_TRUE(json::parse(in)["scheduled"].empty());
}

TEST_F(NotificationManagerTest, ConfiguredHoursTextsAndDebugSeconds) {
  struct Case {
    std::vector<int> hours;
    std::vector<int> textNumbers;
    int decreasing;
    bool forDebug;
    std::vector<int64_t> dueSeconds;
    std::vector<std::string> titles;
  };
  // Due time is the hour entry less the decrease in minutes: 5 hours less 60 minutes is 14400
  // seconds. In debug mode the entries count as seconds, and with a decrease of 6 they come out
  // seven lower, so 12 gives 5 and 168 gives 161.
  const std::vector<Case> cases = {
      {{1, 2}, {1, 2}, 0, false, {3600, 7200}, {"t1", "t2"}},
      {{12, 24, 48, 72, 96, 120, 144, 168},
       {1, 2, 3, 4, 5, 6, 7, 8},
       6,
       true,
       {5, 17, 41, 65, 89, 113, 137, 161},
       {"t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8"}},
      {{0}, {1}, 6, false, {-360}, {"t1"}},  // due in the past: the service decides
      {{5, 6, 7}, {2}, 60, false, {14400, 18000, 21600}, {"t2", "t2", "t2"}},  // texts in turn
      {{1}, {9}, 0, false, {3600}, {"t1"}},  // a text that does not exist: the first one
  };
  for (const Case& c : cases) {
    // A world per case keeps the store and manager of one case from being found by the next.
    eng::World w;
    auto& store = MakeStore();
    // The values go in before the app is paused, because the pause is what builds the series from
    // them.
    store.PushHourList.Value = c.hours;
    store.PushTextNumberList.Value = c.textNumbers;
    store.PushTimeDecreasing.Value = c.decreasing;
    auto& m = MakeManager();
    m.forDebug = c.forDebug;
    NotificationContent* texts[] = {&m._push1, &m._push2, &m._push3, &m._push4,
                                    &m._push5, &m._push6, &m._push7, &m._push8};
    // Distinct titles show which of the eight texts a reminder was built from; text number 1
    // stands for the first.
    for (int i = 0; i < 8; ++i) texts[i]->Title = "t" + std::to_string(i + 1);
    m.OnApplicationPause(true);
    std::vector<int64_t> due;
    std::vector<std::string> titles;
    for (const auto& e : service->Scheduled()) {
      due.push_back(duration_cast<seconds>(e.notification.fireTime - now).count());
      titles.push_back(e.notification.title);
    }
    EXPECT_EQ(due, c.dueSeconds);
    EXPECT_EQ(titles, c.titles);
  }
  // The log is not cleared between cases, so this also shows that the cases with existing text
  // numbers log no such line.
  EXPECT_EQ(log.CountContaining("Notification text number 9"), 1);
}

TEST_F(NotificationManagerTest, WhatFallsDueInTheBackgroundIsShownAndReturningClearsIt) {
  auto& m = MakeManager();
  m.OnApplicationPause(true);
  world.clock.SetPaused(true);  // in the background the clock stands still, polling goes on
  // Twelve hours pass the first reminder, due after 11 hours 54, but not the second, due after 23
  // hours 54. One is shown and seven stay pending.
  now += hours(12);
  world.Frame();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "【🍒😈It's prank time！😈🍒】");
  EXPECT_EQ(service->Scheduled().size(), 7u);
  EXPECT_EQ(service->Displayed().size(), 1u);
  EXPECT_EQ(Count("shown"), 1);

  world.clock.SetPaused(false);
  m.OnApplicationPause(false);
  EXPECT_TRUE(service->Displayed().empty());
  EXPECT_TRUE(service->Scheduled().empty());
}

TEST_F(NotificationManagerTest, AStartCancelsWhatAKilledRunLeftPending) {
  {
    eng::World w;
    MakeManager().OnApplicationPause(true);
    // The schedule reaches the file in the course of a frame, so this has to run before the world
    // goes away.
    w.Frame();
  }  // killed in the background: the series stays in the schedule file
  {
    std::ifstream in(dir.File("notifications.json"));
    ASSERT_EQ(json::parse(in)["scheduled"].size(), 8u);
  }
  now += hours(12);  // the first was missed meanwhile
  // Drops the events of the first run, so that the counts below belong to the second start alone.
  events.clear();
  MakeManager();
  // One missed and seven cancelled account for the eight in the file. The missed one is not shown
  // late.
  EXPECT_EQ(Count("missed"), 1);
  EXPECT_EQ(Count("cancelled"), 7);
  EXPECT_TRUE(service->Scheduled().empty());
  // Far beyond the last due time of the old series, 167 hours 54 after the pause, so a reminder
  // that had survived the start would show up now.
  now += hours(200);
  world.Frame();
  EXPECT_TRUE(shown.empty()) << "nothing fires while the player plays";
  std::ifstream in(dir.File("notifications.json"));
  EXPECT_TRUE(json::parse(in)["scheduled"].empty());
}

// A schedule of hundreds of reminders falling due at once shows three and drops the rest with a
// line, instead of starting a process for each in one frame.
TEST_F(NotificationManagerTest, AFloodOfDueRemindersShowsAFewAndDropsTheRest) {
  json list = json::array();
  // The file stores whole seconds since the epoch. A minute ahead keeps the entries pending on
  // load, so they fall due during this run and are not counted as missed.
  const int64_t soon = duration_cast<seconds>(now.time_since_epoch()).count() + 60;
  for (int i = 1; i <= 500; ++i)
    list.push_back({{"id", i},
                    {"channel", "regularly"},
                    {"title", "t"},
                    {"text", "b"},
                    {"smallIcon", "i"},
                    {"largeIcon", "l"},
                    {"number", 1},
                    {"fireTime", soon}});
  dir.Write("notifications.json", json{{"scheduled", list}}.dump());
  auto s = MakeService();
  ASSERT_EQ(s->Scheduled().size(), 500u);
  now += minutes(2);
  s->Poll();
  // A second poll shows that the limit of three is not renewed per poll and that the log line is
  // not repeated.
  s->Poll();
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_TRUE(s->Scheduled().empty());
  // 500 due less the 3 shown leaves 497.
  EXPECT_EQ(log.CountContaining("497 due reminders dropped (at most 3 are shown per start)"), 1);
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(NotificationManagerTest, ADamagedScheduleFileStartsEmpty) {
  // The inputs are a cut-off document, a top level that is not an object, an id of the wrong type,
  // a negative time, an id too large for a double, and two times too far ahead. The smaller of
  // those, 10743741824 seconds, already exceeds the roughly 9.22e9 seconds that a signed 64-bit
  // count of nanoseconds can hold.
  for (const char* text : {"{", "[]", R"({"scheduled": [{"id": "x"}]})",
                           R"({"scheduled": [{"id": 1, "channel": "regularly", "title": "a",
                               "text": "b", "smallIcon": "i", "largeIcon": "l", "number": 1,
                               "fireTime": -5}]})",
                           R"({"scheduled": [{"id": 1e400}]})",
                           R"({"scheduled": [{"id": 1, "channel": "regularly", "title": "a",
                               "text": "b", "smallIcon": "i", "largeIcon": "l", "number": 1,
                               "fireTime": 10743741824}]})",
                           R"({"scheduled": [{"id": 1, "channel": "regularly", "title": "a",
                               "text": "b", "smallIcon": "i", "largeIcon": "l", "number": 1,
                               "fireTime": 1.07374e+78}]})"}) {
    dir.Write("notifications.json", text);
    // Cleared per input, so that the count below means one line for this file and not a running
    // total.
    log.lines.clear();
    auto s = MakeService();
    EXPECT_TRUE(s->Scheduled().empty()) << text;
    EXPECT_EQ(log.lines.size(), 1u) << text;
  }
}

}  // namespace
}  // namespace mischief
