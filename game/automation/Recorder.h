#pragma once
#include <cstdio>
#include <string>

#include "game/automation/InputScript.h"

namespace mischief {

// Writes a session as a script that replays it: every pointer event with the frame it came in
// on (`tick`) and the game time (`at`, for people reading it), plus the steps that leave a trace
// in the event log (UI dumps, presses that failed, background and foreground) and a last `quit`
// with the session's end reason. Lines are flushed as they are written, so a crash keeps them.
class Recorder {
 public:
  Recorder() = default;
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // False when the file cannot be opened for writing.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  void Write(const ScriptStep& step);
  // Writes the closing quit step and closes the file. False if any write failed.
  bool Finish(double at, int64_t tick, const std::string& reason);

 private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace mischief
