/*
 * Keeps weak references to notification services and, on each poll, drops the expired ones before
 * calling Poll on the rest.
 */
#include "game/services/NotificationPump.h"

#include <algorithm>

namespace mischief {

void NotificationPump::Add(std::weak_ptr<LocalNotificationService> service) {
  services_.push_back(std::move(service));
}

void NotificationPump::PollAll() {
  services_.erase(
      std::remove_if(services_.begin(), services_.end(), [](const auto& w) { return w.expired(); }),
      services_.end());
  for (auto& weak : services_)
    if (auto s = weak.lock()) s->Poll();
}

}  // namespace mischief
