#include "game/automation/EventLog.h"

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
    ownsFile_ = false;
    return true;
  }
  file_ = std::fopen(path.c_str(), "w");
  ownsFile_ = file_ != nullptr;
  return file_ != nullptr;
}

void EventLog::Close() {
  if (file_) {
    std::fflush(file_);
    if (ownsFile_) std::fclose(file_);
  }
  file_ = nullptr;
  ownsFile_ = false;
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
  if (file_) {
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    if (file_ == stdout) std::fflush(file_);
  }
  // A listener may add or remove listeners; iterate over a copy.
  auto listeners = listeners_;
  for (auto& [id, listener] : listeners) listener(event);
}

}  // namespace mischief
