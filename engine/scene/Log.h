#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Plain diagnostic lines ("Fetch throttled until ...", a recovered store file). There are no log
// levels: a line is a line. The default sink writes to standard error; automation replaces it to
// put every line into its event log as well.
using LogSink = std::function<void(std::string_view line)>;

void LogLine(std::string_view line);
// Installs a sink and returns the previous one (so a caller can chain or restore it).
LogSink SetLogSink(LogSink sink);

}  // namespace eng
