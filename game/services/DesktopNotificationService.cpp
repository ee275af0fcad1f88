/*
 * Keeps a list of timed reminders in memory, mirrors it to a JSON file and hands each one to a
 * presenter once its time has come. The constructor loads the file, and Poll, meant to be called
 * regularly, delivers what is due and then saves. Scheduling and cancelling only change the list
 * and set dirty_; Flush does the writing, from Poll or from the destructor. A channel must be
 * registered before a notification can be sent on it.
 */
#include "game/services/DesktopNotificationService.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/scene/Log.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/JsonDocument.h"
#include "game/automation/EventLog.h"
#include "game/services/AtomicFile.h"
#include "game/services/DesktopNotifier.h"
#include "game/services/LocalDateTime.h"
#include "game/services/RemoteConfigValues.h"

namespace mischief {
namespace {

using json = nlohmann::json;
using Clock = std::chrono::system_clock;

// The schedule holds a few dozen reminders at most; anything far larger is not ours.
constexpr eng::JsonLimits SCHEDULE_LIMITS{size_t(1) << 20, 16};

// A whole number in lo..hi; anything else (a fraction, a value past the bounds, which would not
// convert) marks the entry as damaged.
int64_t WholeNumber(const json& j, const char* key, int64_t lo, int64_t hi) {
  const json& v = j.at(key);
  // Unsigned is tested first because the library also counts unsigned values as integers, and one
  // above the signed range would turn negative in get<int64_t>. That branch checks only the upper
  // bound, so callers must pass lo of 0 or less and hi of 0 or more.
  const bool ok = v.is_number_unsigned()  ? v.get<uint64_t>() <= static_cast<uint64_t>(hi)
                  : v.is_number_integer() ? v.get<int64_t>() >= lo && v.get<int64_t>() <= hi
                                          : false;
  if (!ok) throw std::out_of_range(key);
  return v.get<int64_t>();
}

// Cuts off the fraction: 12.9 s becomes 12, so a reminder read back from the file may come due up
// to a second earlier than it was set.
int64_t ToSeconds(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(Options options)
    : options_(std::move(options)) {
  if (options_.schedulePath.empty())
    options_.schedulePath = eng::DataDirectory() + "/notifications.json";
  Load();
}

// Saves changes made since the last Poll, which would otherwise be lost.
DesktopNotificationService::~DesktopNotificationService() {
  Flush();
}

Clock::time_point DesktopNotificationService::Now() const {
  return options_.wallClock ? options_.wallClock() : Clock::now();
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
  channels_[channel.id] = channel;
  LogEvent("notification", {{"what", "channel"},
                            {"id", channel.id},
                            {"name", channel.name},
                            {"importance", channel.importance}});
}

void DesktopNotificationService::CancelAllDisplayed() {
  // notify-send leaves no handle to take a shown bubble back: the desktop's own timeout does.
  LogEvent("notification", {{"what", "cancel_displayed"}, {"count", displayed_.size()}});
  displayed_.clear();
}

void DesktopNotificationService::CancelAllScheduled() {
  for (const Entry& e : scheduled_)
    LogEvent("notification", {{"what", "cancelled"},
                              {"id", e.id},
                              {"title", e.notification.title},
                              {"fire", FormatLocalDateTime(e.notification.fireTime)}});
  // Cancelling an empty schedule causes no write. A flag already set by an earlier change stays
  // set.
  if (!scheduled_.empty()) dirty_ = true;
  scheduled_.clear();
}

void DesktopNotificationService::SendNotification(const LocalNotification& notification,
                                                  const std::string& channelId) {
  // Refused before an id is taken, so a refused notification leaves no trace in the schedule or
  // the numbering.
  if (!channels_.count(channelId)) {
    eng::LogLine("Notification refused: channel \"" + channelId + "\" is not registered");
    return;
  }
  Entry e{nextId_++, channelId, notification};
  // Only for the log. It is negative for a time already past; such a notification is still
  // scheduled and comes due at the next Poll.
  const auto inSeconds =
      std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime - Now()).count();
  LogEvent("notification", {{"what", "scheduled"},
                            {"id", e.id},
                            {"title", notification.title},
                            {"body", notification.text},
                            {"fire", FormatLocalDateTime(notification.fireTime)},
                            {"inSeconds", inSeconds},
                            {"smallIcon", notification.smallIcon},
                            {"largeIcon", notification.largeIcon},
                            {"number", notification.number},
                            {"channel", channelId}});
  scheduled_.push_back(std::move(e));
  dirty_ = true;
}

void DesktopNotificationService::Poll() {
  ReapChildren(children_);
  // Read once, so every entry of this pass is judged against the same instant.
  const auto now = Now();
  int dropped = 0;
  for (size_t i = 0; i < scheduled_.size();) {
    if (scheduled_[i].notification.fireTime > now) {
      ++i;
      continue;
    }
    // The entry is moved out before the erase because it is still needed below. The erase shifts
    // the next entry into place i, so i advances only past entries that stay. With A due, B later
    // and C due: A goes at 0, B stays at 0, C goes at 1.
    Entry e = std::move(scheduled_[i]);
    scheduled_.erase(scheduled_.begin() + static_cast<std::ptrdiff_t>(i));
    // A due entry leaves the schedule whether or not it can be shown; there is no second try.
    dirty_ = true;
    // A schedule that brings many at once (a damaged or hostile file) must not start a process
    // for each: a few are shown, the rest dropped.
    if (delivered_ >= MAX_DELIVERED_PER_START) {
      ++dropped;
      continue;
    }
    // Counts attempts, including failed ones, and is not reset between polls. If five fall due in
    // the first pass, three go to the presenter, two are dropped, and one line reports both.
    ++delivered_;
    bool shown =
        options_.present ? options_.present(e.notification) : ShowWithNotifySend(e.notification);
    if (shown) displayed_.push_back(e.id);
    LogEvent("notification", {{"what", shown ? "shown" : "due"}, {"id", e.id}});
  }
  if (dropped > 0) {
    eng::LogLine("Notifications: " + std::to_string(dropped) + " due reminders dropped (at most " +
                 std::to_string(MAX_DELIVERED_PER_START) + " are shown per start)");
    LogEvent("notification", {{"what", "dropped"}, {"count", dropped}});
  }
  // Written at most once a frame: a background switch schedules a whole series at once.
  Flush();
}

bool DesktopNotificationService::ShowWithNotifySend(const LocalNotification& n) {
  // PATH is searched once per service and the result is kept even when nothing was found, so a
  // missing program does not cost a search for each notification.
  if (!notifierLooked_) {
    notifierLooked_ = true;
    const char* path = std::getenv("PATH");
    if (auto found = FindOnPath("notify-send", path ? path : "")) notifier_ = *found;
  }
  if (notifier_.empty()) return false;
  // Only reports the problem; NotifySendArguments itself leaves the icon out. An empty icon name
  // just means no icon and gets no line.
  if (!IsPlainName(n.smallIcon) && !n.smallIcon.empty())
    eng::LogLine("Notification icon \"" + n.smallIcon + "\" is not a plain name; shown without it");
  std::string why;
  int pid = SpawnProgram(notifier_, NotifySendArguments(n.title, n.text, n.smallIcon), &why);
  if (pid < 0) {
    eng::LogLine("Notification could not be shown: " + notifier_ + ": " + why);
    return false;
  }
  // True means the program was started, not that a bubble appeared. The pid is kept so that Poll
  // can collect the child once it ends.
  children_.push_back(pid);
  return true;
}

// A file that cannot be read or is damaged as a whole leaves the schedule empty without setting
// dirty_, so it stays on disk as it is until the schedule next changes.
void DesktopNotificationService::Load() {
  std::optional<std::string> text;
  try {
    text = options_.fs->Read(options_.schedulePath, SCHEDULE_LIMITS.maxBytes);
  } catch (const std::exception& e) {
    eng::LogLine("Notifications: cannot read " + options_.schedulePath + ": " + e.what());
    return;
  }
  if (!text) return;
  // Text that does not parse becomes a null document, which the object test below turns away.
  json doc = eng::ParseJsonDocument(*text, SCHEDULE_LIMITS).value_or(json());
  if (!doc.is_object() || !doc.contains("scheduled") || !doc["scheduled"].is_array()) {
    eng::LogLine("Notifications: " + options_.schedulePath + " is damaged; starting empty");
    return;
  }
  const int64_t now = ToSeconds(Now());
  for (const json& j : doc["scheduled"]) {
    // Caught per entry, so one damaged reminder does not cost the others. Setting dirty_ makes the
    // next Flush write the file without it.
    try {
      Entry e;
      e.id = static_cast<int>(WholeNumber(j, "id", 0, INT32_MAX));
      e.channelId = j.at("channel").get<std::string>();
      e.notification.title = j.at("title").get<std::string>();
      e.notification.text = j.at("text").get<std::string>();
      e.notification.smallIcon = j.at("smallIcon").get<std::string>();
      e.notification.largeIcon = j.at("largeIcon").get<std::string>();
      e.notification.number = static_cast<int>(WholeNumber(j, "number", INT32_MIN, INT32_MAX));
      // Up to 2106: the clock counts nanoseconds in 64 bits, so later times would overflow.
      const int64_t fire = WholeNumber(j, "fireTime", 0, int64_t(1) << 32);
      e.notification.fireTime = Clock::time_point(std::chrono::seconds(fire));
      // Moves past every id read, even that of a missed entry, so new ids do not repeat old ones:
      // after 4 and 9 the next is 10. The largest int is left out because adding 1 would overflow.
      nextId_ = std::max(nextId_, e.id < INT32_MAX ? e.id + 1 : nextId_);
      // Compared in whole seconds, so a reminder due within the current second is kept and left
      // for Poll to deliver.
      if (fire < now) {
        LogEvent("notification", {{"what", "missed"}, {"id", e.id}});
        dirty_ = true;
        continue;
      }
      scheduled_.push_back(std::move(e));
    } catch (const std::exception&) {
      eng::LogLine("Notifications: an entry of " + options_.schedulePath + " is damaged; left out");
      dirty_ = true;
    }
  }
}

void DesktopNotificationService::Flush() {
  if (!dirty_) return;
  // Cleared before the write, so a failed save logs one line rather than one per Poll; the next
  // change tries again.
  dirty_ = false;
  // Load reads back every field except "fire", which repeats fireTime as readable local time.
  json list = json::array();
  for (const Entry& e : scheduled_)
    list.push_back({{"id", e.id},
                    {"channel", e.channelId},
                    {"title", e.notification.title},
                    {"text", e.notification.text},
                    {"smallIcon", e.notification.smallIcon},
                    {"largeIcon", e.notification.largeIcon},
                    {"number", e.notification.number},
                    {"fireTime", ToSeconds(e.notification.fireTime)},
                    {"fire", FormatLocalDateTime(e.notification.fireTime)}});
  json doc = {{"scheduled", list}};
  std::string why;
  // With the replace handler, text that is not valid UTF-8 is written with substitute characters.
  // The default handler would throw, and Flush also runs in the destructor.
  if (!WriteFileAtomically(*options_.fs, options_.schedulePath,
                           doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n", &why))
    eng::LogLine("Notifications: could not save " + options_.schedulePath + ": " + why);
}

}  // namespace mischief
