// Feeds arbitrary bytes to the reminder schedule as its kept file: loading must never fail, what
// falls due at once shows only a few, and what it keeps writes back and loads again whole.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scene/Log.h"
#include "engine/store/FileOps.h"
#include "game/services/DesktopNotificationService.h"

namespace {
using namespace mischief;

DesktopNotificationService::Options Options(eng::MemoryFileOps& fs, int& shown) {
  DesktopNotificationService::Options o;
  o.schedulePath = "d/notifications.json";
  o.fs = &fs;
  // A fixed "now": entries before it are missed, the rest wait.
  o.wallClock = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1 << 30)); };
  o.present = [&shown](const LocalNotification&) { return ++shown, true; };
  return o;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = (eng::SetLogSink([](std::string_view) {}), true);
  (void)once;
  eng::MemoryFileOps fs;
  fs.files["d/notifications.json"] = std::string(reinterpret_cast<const char*>(data), size);
  int shown = 0;
  size_t kept = 0;
  {
    DesktopNotificationService service(Options(fs, shown));
    service.Poll();  // shows what is due now, a few at most
    if (shown > DesktopNotificationService::MAX_DELIVERED_PER_START) std::abort();
    for (const auto& e : service.Scheduled())
      if (e.notification.fireTime.time_since_epoch() < std::chrono::seconds(1 << 30)) std::abort();
    kept = service.Scheduled().size();
  }
  DesktopNotificationService again(Options(fs, shown));
  if (again.Scheduled().size() != kept) std::abort();
  return 0;
}
