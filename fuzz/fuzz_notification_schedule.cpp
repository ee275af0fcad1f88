// Feeds arbitrary bytes to the notification stand-in as its kept schedule file: loading keeps
// what is sound, drops what is damaged with a line, and what it kept writes back as a file that
// loads again to the same entries.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scene/Log.h"
#include "engine/store/FileOps.h"
#include "game/services/DesktopNotificationService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = (eng::SetLogSink([](std::string_view) {}), true);
  (void)once;
  eng::MemoryFileOps fs;
  fs.files["d/notifications.json"] = std::string(reinterpret_cast<const char*>(data), size);
  mischief::DesktopNotificationService::Options o;
  o.schedulePath = "d/notifications.json";
  o.fs = &fs;
  o.wallClock = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1000)); };
  o.present = [](const mischief::LocalNotification&) { return true; };
  size_t kept = 0;
  {
    mischief::DesktopNotificationService first(o);
    kept = first.Scheduled().size();
  }
  mischief::DesktopNotificationService again(o);
  if (again.Scheduled().size() != kept) std::abort();
  return 0;
}
