/*
 * Turns analytics calls into AnalyticsCall records and sends them through Record, which writes the
 * event log, stores one JSON line and then tells the listeners. WriteLine opens the file and
 * creates the uploader when the first line arrives, not in Configure. Configure just tears that
 * state down, so the next line starts over with the new settings. No lock is taken here, so calls
 * belong on one thread; the uploader does its own locking towards its worker.
 */
#include "game/services/AnalyticsStandIn.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/store/DataDirectory.h"
#include "game/automation/EventLog.h"
#include "game/services/AnalyticsUploader.h"

namespace mischief {

namespace {

// The JSON type is a template argument because the two outputs differ in order: ordered_json keeps
// the parameters as given, plain json sorts them by name. A name given twice keeps its last value.
template <class Json>
Json ParamsJson(const std::vector<AnalyticsParameter>& params) {
  Json out = Json::object();
  for (const auto& p : params) std::visit([&](const auto& v) { out[p.name] = v; }, p.value);
  return out;
}

// An empty directory gives the bare file name, relative to the working directory. "/data" and
// "/data/" both give "/data/" plus the name.
std::string Join(const std::string& dir, const char* file) {
  if (dir.empty() || dir.back() == '/') return dir + file;
  return dir + "/" + file;
}

}  // namespace

AnalyticsStandIn& AnalyticsStandIn::Get() {
  static AnalyticsStandIn services;
  return services;
}

AnalyticsStandIn::~AnalyticsStandIn() {
  CloseFile();
}

void AnalyticsStandIn::Configure(Settings settings) {
  // The uploader goes first: its destructor joins the worker, so the old queue file is no longer
  // in use when a later uploader opens the same path.
  uploader_.reset();
  CloseFile();
  fileTried_ = false;
  uploadsHeld_ = false;
  settings_ = std::move(settings);
}

void AnalyticsStandIn::SetUploadsHeld(bool held) {
  // Remembered even when there is no uploader yet, because WriteLine hands the value to the one it
  // creates.
  uploadsHeld_ = held;
  if (uploader_) uploader_->SetHeld(held);
}

void AnalyticsStandIn::OpenFile() {
  // Close-on-exec: a program the game starts must not inherit it.
  file_ = std::fopen(filePath_.c_str(), "abe");
  // Append mode keeps what an earlier run wrote, so the counter starts at the existing length; 300
  // bytes already there count towards the size limit.
  fileBytes_ = 0;
  if (file_ && std::fseek(file_, 0, SEEK_END) == 0) {
    const long at = std::ftell(file_);
    fileBytes_ = at > 0 ? static_cast<size_t>(at) : 0;
  }
}

void AnalyticsStandIn::CloseFile() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

const char* AnalyticsStandIn::StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
  }
  return "Complete";
}

void AnalyticsStandIn::InitializeProgression() {
  progressionInitialized_ = true;
}

void AnalyticsStandIn::NewProgressionEvent(ProgressionStatus status,
                                           const std::string& progression1,
                                           const std::string& progression2) {
  AnalyticsCall call;
  call.kind = AnalyticsCall::Kind::Progression;
  call.status = status;
  call.parts = {progression1, progression2};
  Record(call);
}

void AnalyticsStandIn::LogEvent(const std::string& name) {
  LogEvent(name, {});
}

void AnalyticsStandIn::LogEvent(const std::string& name, const std::string& parameterName,
                                int value) {
  LogEvent(name, {{parameterName, static_cast<int64_t>(value)}});
}

void AnalyticsStandIn::LogEvent(const std::string& name,
                                const std::vector<AnalyticsParameter>& parameters) {
  AnalyticsCall call;
  call.kind = AnalyticsCall::Kind::Event;
  call.name = name;
  call.params = parameters;
  Record(call);
}

int AnalyticsStandIn::AddListener(std::function<void(const AnalyticsCall&)> listener) {
  // The current id is stored and then incremented, so the first listener gets 1 and a removed id
  // is not given out again.
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void AnalyticsStandIn::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void AnalyticsStandIn::Record(const AnalyticsCall& call) {
  nlohmann::ordered_json line;
  // Without a current world the line simply has no "t".
  if (eng::World* w = eng::World::TryCurrent()) line["t"] = w->clock.Time();
  if (call.kind == AnalyticsCall::Kind::Progression) {
    mischief::LogEvent("progression", {{"status", StatusName(call.status)}, {"parts", call.parts}});
    line["kind"] = "progression";
    line["status"] = StatusName(call.status);
    line["parts"] = call.parts;
  } else {
    mischief::LogEvent("analytics",
                       {{"name", call.name}, {"params", ParamsJson<nlohmann::json>(call.params)}});
    line["kind"] = "event";
    line["name"] = call.name;
    line["params"] = ParamsJson<nlohmann::ordered_json>(call.params);
  }
  WriteLine(line.dump());
  // Iterating over a copy lets a listener add or remove listeners while it runs. Such a change
  // takes effect with the next call.
  auto snapshot = listeners_;
  for (auto& [id, fn] : snapshot) fn(call);
}

void AnalyticsStandIn::WriteLine(const std::string& line) {
  if (!fileTried_) {
    // Set before the attempt, so a failed open is logged once and not retried for every line until
    // Configure clears it.
    fileTried_ = true;
    const std::string dir =
        settings_.directory.empty() ? eng::DataDirectory() : settings_.directory;
    filePath_ = Join(dir, FILE_NAME);
    OpenFile();
    if (!file_) eng::LogLine("Analytics file could not be opened in " + dir);
    if (!settings_.collectorUrl.empty())
      uploader_ = std::make_unique<AnalyticsUploader>(
          settings_.collectorUrl, Join(dir, UNSENT_FILE_NAME), settings_.batchSize,
          settings_.retrySeconds, uploadsHeld_);
  }
  // The size is checked before the write, so a file can pass the limit by part of a line: with a
  // limit of 100 and 90 bytes stored, a 30-byte line still goes in and makes 120, and the next
  // line starts a new file.
  if (file_ && fileBytes_ >= settings_.maxFileBytes) {
    CloseFile();
    std::rename(filePath_.c_str(), (filePath_ + ".1").c_str());
    OpenFile();
  }
  if (file_) {
    const std::string text = line + '\n';
    if (std::fwrite(text.data(), 1, text.size(), file_) == text.size()) fileBytes_ += text.size();
    // Flushed per line, so a crash of the game does not lose lines still sitting in the stdio
    // buffer.
    std::fflush(file_);
  }
  // Independent of the file above: a line is still queued for upload when the local file could not
  // be opened.
  if (uploader_) uploader_->Enqueue(line);
}

}  // namespace mischief
