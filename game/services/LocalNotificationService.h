#pragma once
#include <chrono>
#include <string>

namespace mischief {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // 4 is high
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;  // names of packaged images, never paths
  std::string largeIcon;
  int number = 1;
  std::chrono::system_clock::time_point fireTime;
};

// The device's local notification service, as the notification manager uses it.
class LocalNotificationService {
 public:
  virtual ~LocalNotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void CancelAllDisplayed() = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void SendNotification(const LocalNotification& notification,
                                const std::string& channelId) = 0;
  // Called every frame, also while the game is paused in the background: shows what is due.
  virtual void Poll() {}
};

}  // namespace mischief
