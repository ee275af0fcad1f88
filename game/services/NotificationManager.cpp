/*
 * Schedules a series of local reminders when the app is paused and clears them when it resumes.
 * Start settles on a notification service, hands it to the pump that polls it, registers the
 * channel and removes what is displayed or scheduled. Each pause reads hours, text numbers and a
 * minute offset from the remote configuration and sends one reminder per hour entry.
 */
#include "game/services/NotificationManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Singletons.h"
#include "game/services/DesktopNotificationService.h"
#include "game/services/NotificationPump.h"
#include "game/services/RemoteConfigDataStore.h"

namespace mischief {
namespace {

// Without a store the built-in defaults hold, as for every reader before the fetch.
const RemoteConfigDataStore& Config() {
  // Static because a reference to it is returned and must outlive the call.
  static const RemoteConfigDataStore defaults;
  const RemoteConfigDataStore* store = RemoteConfigDataStore::Instance();
  return store ? *store : defaults;
}

}  // namespace

NotificationContent NotificationManager::DefaultContent() {
  return {"【🍒😈It's prank time！😈🍒】", "⚡️Let's play a prank on him😎⚡️"};
}

void NotificationManager::SetService(std::shared_ptr<LocalNotificationService> service) {
  service_ = std::move(service);
}

void NotificationManager::Awake() {
  eng::RegisterFirstWins(singleton_, *this);
}

void NotificationManager::Start() {
  if (singleton_.Get() != this) return;  // a duplicate, going away
  // A service set earlier is kept. The clock is copied into the options, so one assigned after
  // Start reaches DoNotification but not this service.
  if (!service_) {
    DesktopNotificationService::Options o;
    o.wallClock = wallClock;
    service_ = std::make_shared<DesktopNotificationService>(std::move(o));
  }
  // The pump keeps only a weak reference, so service_ must go on holding the service for it to be
  // polled.
  world().System<NotificationPump>().Add(service_);
  NotificationChannel channel;
  channel.id = _channelId;
  channel.name = "regularly push";
  channel.description = "Notification is pushed regularly";
  channel.importance = 4;
  service_->RegisterChannel(channel);
  service_->CancelAllDisplayed();
  service_->CancelAllScheduled();
  eng::DontDestroyOnLoad(transform().root()->gameObject());
}

void NotificationManager::OnApplicationPause(bool pauseStatus) {
  if (_IsAd || !service_) return;
  // Cleared on a pause as well, so two pauses in a row leave one series instead of two.
  service_->CancelAllDisplayed();
  service_->CancelAllScheduled();
  if (!pauseStatus) return;

  // With the defaults, 0 texts against 8 times copies in the eight _push texts; the next pause
  // finds 8 against 8 and adds none.
  if (_contents.size() < _timeList.size()) {
    for (const NotificationContent* c :
         {&_push1, &_push2, &_push3, &_push4, &_push5, &_push6, &_push7, &_push8})
      _contents.push_back(*c);
  }
  const RemoteConfigDataStore& config = Config();
  _timeList = config.PushHourList.Value;
  const std::vector<int> textNumbers = config.PushTextNumberList.Value;
  const int decreasing = config.PushTimeDecreasing.Value;

  bool warned = false;
  for (size_t i = 0; i < _timeList.size(); ++i) {
    // Text numbers count from 1 and repeat when there are fewer of them than times: {2, 5} over
    // four times gives 2, 5, 2, 5.
    int n = textNumbers.empty() ? 1 : textNumbers[i % textNumbers.size()];
    // A text number outside the texts falls back to the first text.
    if (n < 1 || static_cast<size_t>(n) > _contents.size()) {
      if (!warned)
        eng::LogLine("Notification text number " + std::to_string(n) + " is not one of 1.." +
                     std::to_string(_contents.size()) + "; using text 1");
      warned = true;
      n = 1;
    }
    const NotificationContent& content = _contents[static_cast<size_t>(n - 1)];
    // One hour is traded for 60 minutes so the offset can be taken off: entry 12 with decreasing
    // 10 fires after 11 h 50 min.
    DoNotification(_timeList[i] - 1, 60 - decreasing, content.Title, content.Body);
  }
}

void NotificationManager::DoNotification(int afterHour, int afterMinute, const std::string& title,
                                         const std::string& body) {
  const auto now = wallClock ? wallClock() : std::chrono::system_clock::now();
  // 64-bit durations: no hour or minute the store lets through can overflow here.
  std::chrono::system_clock::time_point fire;
  // Subtracting 60 cancels the 60 the caller put in: entry 12 with decreasing 0 fires after 11 +
  // 60 - 60 = 11 seconds.
  if (forDebug)
    fire = now + std::chrono::seconds(int64_t(afterHour) + int64_t(afterMinute) - 60);
  else
    fire =
        now + std::chrono::hours(int64_t(afterHour)) + std::chrono::minutes(int64_t(afterMinute));
  LocalNotification n;
  n.title = title;
  n.text = body;
  n.smallIcon = Config().PushIcon.Value;
  n.largeIcon = LARGE_ICON;
  n.number = 1;
  n.fireTime = fire;
  service_->SendNotification(n, _channelId);
}

}  // namespace mischief
