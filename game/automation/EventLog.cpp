#include "game/automation/EventLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

#include "engine/scene/World.h"

namespace mischief {

EventLog& EventLog::Get() {
  static EventLog log;
  return log;
}

bool EventLog::Open(const std::string& path) {
  Close();
  if (path == "-") {
    file_ = stdout;
    return true;
  }
  // Close-on-exec: a program the game starts must not inherit the log.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

void EventLog::Close() {
  if (file_) std::fflush(file_);
  if (fd_ >= 0) ::close(fd_);
  file_ = nullptr;
  fd_ = -1;
}

void EventLog::WriteLine(const std::string& line) {
  if (file_) {
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
    return;
  }
  // One write per line, unbuffered: a crash loses no event before it and tears none.
  size_t done = 0;
  while (done < line.size()) {
    const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // a full disk: the game goes on without its log
    done += static_cast<size_t>(n);
  }
}

int EventLog::AddListener(Listener listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void EventLog::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void EventLog::Write(std::string_view ev, nlohmann::json fields) {
  if (!Active()) return;
  nlohmann::json event = nlohmann::json::object();
  double t = 0.0;
  int64_t f = 0;
  if (eng::World* world = eng::World::TryCurrent()) {
    t = world->clock.Time();
    f = world->clock.FrameCount();
  }
  event["t"] = std::round(t * 1000.0) / 1000.0;
  event["f"] = f;
  event["ev"] = std::string(ev);
  if (fields.is_object()) {
    for (auto& [key, value] : fields.items()) event[key] = std::move(value);
  }
  if (IsOpen())
    WriteLine(event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  // A listener may add or remove listeners; iterate over a copy.
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners) listener(event);
}

}  // namespace mischief
