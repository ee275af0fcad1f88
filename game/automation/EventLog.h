#pragma once
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace mischief {

// The game's event log: one JSON object per line, each with `t` (game seconds, 3 decimals), `f`
// (frame number) and `ev` (the event name), plus the event's own fields. Tests, bots and bug
// reports read it; script steps can wait for an event by name. Writing costs nothing when no file
// and no listener is attached. Each event reaches the file as one whole line as it happens, so a
// crash keeps every event before it.
class EventLog {
 public:
  using Listener = std::function<void(const nlohmann::json& event)>;

  static EventLog& Get();

  // "-" writes to standard output. Returns false (and keeps logging off) when the file cannot be
  // opened for writing.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return file_ != nullptr || fd_ >= 0; }

  // Listeners see every event, file or not. The returned id removes it again.
  int AddListener(Listener listener);
  void RemoveListener(int id);

  bool Active() const { return IsOpen() || !listeners_.empty(); }
  void Write(std::string_view ev, nlohmann::json fields = nlohmann::json::object());

 private:
  EventLog() = default;
  void WriteLine(const std::string& line);
  std::FILE* file_ = nullptr;  // standard output
  int fd_ = -1;                // a file
  int nextId_ = 1;
  std::vector<std::pair<int, Listener>> listeners_;
};

// Shorthand for EventLog::Get().Write(...).
inline void LogEvent(std::string_view ev, nlohmann::json fields = nlohmann::json::object()) {
  EventLog& log = EventLog::Get();
  if (log.Active()) log.Write(ev, std::move(fields));
}

}  // namespace mischief
