#pragma once
#include <chrono>
#include <string>

namespace mischief {

// The platform's default date-time text of the services' diagnostics and events: local time,
// "YYYY-MM-DD HH:MM:SS".
std::string FormatLocalDateTime(std::chrono::system_clock::time_point t);

}  // namespace mischief
