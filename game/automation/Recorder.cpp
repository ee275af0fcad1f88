/*
 * Appends steps to one file as JSON lines and remembers any failed write until Finish reports it.
 */
#include "game/automation/Recorder.h"

namespace mischief {

Recorder::~Recorder() {
  if (file_) std::fclose(file_);
}

bool Recorder::Open(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "we");  // close-on-exec: not for the programs the game starts
  failed_ = false;
  return file_ != nullptr;
}

// With no open file this does nothing and reports nothing; IsOpen tells the difference.
void Recorder::Write(const ScriptStep& step) {
  if (!file_) return;
  const std::string line = StepToJson(step).dump() + "\n";
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size()) failed_ = true;
  if (std::fflush(file_) != 0) failed_ = true;
}

// A second call finds file_ null and returns false, even if the first succeeded.
bool Recorder::Finish(double at, int64_t tick, const std::string& reason) {
  if (!file_) return false;
  ScriptStep quit;
  quit.action = StepAction::Quit;
  quit.at = at;
  quit.tick = tick;
  quit.reason = reason;
  Write(quit);
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

}  // namespace mischief
