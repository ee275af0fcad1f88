/*
 * Uses localtime_r with its own tm, so concurrent calls do not share the static result that
 * localtime returns.
 */
#include "game/services/LocalDateTime.h"

#include <ctime>

namespace mischief {

std::string FormatLocalDateTime(std::chrono::system_clock::time_point t) {
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

}  // namespace mischief
