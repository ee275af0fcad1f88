#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/store/FileOps.h"
#include "game/services/LocalNotificationService.h"

namespace mischief {

// The desktop stand-in of the local notification service. The pending schedule is kept in a file
// of the data directory (replaced crash-safely), so it outlives the process as a phone's would;
// every scheduled and cancelled notification goes to the event log ("notification" events); a
// notification that falls due while the game runs is shown through notify-send when it is on
// PATH. Entries that fell due while the game was not running are dropped when the schedule is
// loaded (nothing could show them then).
class DesktopNotificationService final : public LocalNotificationService {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;
  // Shows one due notification; false when it could not be shown.
  using Presenter = std::function<bool(const LocalNotification&)>;
  // Due notifications shown in one run of the game; later ones are dropped with a line.
  static constexpr int MAX_DELIVERED_PER_START = 3;

  struct Options {
    std::string schedulePath;  // empty: notifications.json in the data directory
    eng::FileOps* fs = &eng::PosixFileOps::Shared();
    WallClock wallClock;  // null: the system clock
    Presenter present;    // null: notify-send from PATH, when there is one
  };

  struct Entry {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
  };

  explicit DesktopNotificationService(Options options);
  ~DesktopNotificationService() override;

  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAllDisplayed() override;
  void CancelAllScheduled() override;
  void SendNotification(const LocalNotification& notification,
                        const std::string& channelId) override;
  void Poll() override;

  const std::vector<Entry>& Scheduled() const { return scheduled_; }
  const std::vector<int>& Displayed() const { return displayed_; }
  const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }

 private:
  std::chrono::system_clock::time_point Now() const;
  void Load();
  void Flush();
  bool ShowWithNotifySend(const LocalNotification& n);

  Options options_;
  std::map<std::string, NotificationChannel> channels_;
  std::vector<Entry> scheduled_;
  std::vector<int> displayed_;
  std::vector<int> children_;
  int nextId_ = 1;
  int delivered_ = 0;
  bool dirty_ = false;
  bool notifierLooked_ = false;
  std::string notifier_;
};

}  // namespace mischief
