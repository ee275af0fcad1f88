#pragma once
#include <memory>
#include <vector>

#include "engine/scene/World.h"
#include "game/services/LocalNotificationService.h"

namespace mischief {

// Lets the notification services show what falls due: every frame, and also while the clock is
// paused with the game in the background, which is when reminders matter.
class NotificationPump final : public eng::WorldSystem {
 public:
  explicit NotificationPump(eng::World&) {}
  void Add(std::weak_ptr<LocalNotificationService> service);
  void BeginFrame() override { PollAll(); }
  void WhilePaused() override { PollAll(); }

 private:
  void PollAll();
  std::vector<std::weak_ptr<LocalNotificationService>> services_;
};

}  // namespace mischief
