#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/AdInProgressFlag.h"
#include "game/services/LocalNotificationService.h"
#include "game/services/NotificationContent.h"

namespace mischief {

// Reminds the player to come back: schedules the whole reminder series each time the app goes to
// the background and cancels every pending and shown reminder when it comes back. Times, texts and
// the small icon come from the remote configuration. Nothing is scheduled or cancelled while an
// advertisement is up (it sends the app to the background too). One manager for the run: it
// survives scene loads, and a later one destroys its own object. When it starts it cancels what
// an earlier run left pending or shown: a run that was killed in the background never came back
// to cancel its series, and those reminders must not fire while the player plays.
class NotificationManager : public eng::Component {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;

  static NotificationManager* Singleton() { return singleton_.Get(); }

  // Scene setting: the series in seconds instead of hours.
  bool forDebug = false;
  std::string _channelId = "regularly";
  NotificationContent _push1 = DefaultContent(), _push2 = DefaultContent(),
                      _push3 = DefaultContent(), _push4 = DefaultContent(),
                      _push5 = DefaultContent(), _push6 = DefaultContent(),
                      _push7 = DefaultContent(), _push8 = DefaultContent();
  std::vector<NotificationContent> _contents;
  std::vector<int> _timeList = {12, 24, 48, 72, 96, 120, 144, 168};
  // An advertisement is being requested or shown: the one flag the reward pacing sets and clears
  // (AdInProgressFlag), so every manager reads what the pacing wrote.
  static inline bool& _IsAd = AdInProgressFlag::_IsAd;

  static constexpr const char* LARGE_ICON = "icon_l";
  static NotificationContent DefaultContent();

  // Before the manager starts (tests, other platforms); else the desktop service in the data
  // directory is made at start.
  void SetService(std::shared_ptr<LocalNotificationService> service);
  LocalNotificationService* Service() const { return service_.get(); }
  // The local time reminders count from (tests set a fixed one).
  WallClock wallClock;

  // The platform's background (true) / foreground (false) hook.
  void OnApplicationPause(bool pauseStatus);
  // Schedules one reminder afterHour hours and afterMinute minutes from now.
  void DoNotification(int afterHour, int afterMinute, const std::string& title,
                      const std::string& body);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static inline eng::Ref<NotificationManager> singleton_;
  std::shared_ptr<LocalNotificationService> service_;
};

}  // namespace mischief
