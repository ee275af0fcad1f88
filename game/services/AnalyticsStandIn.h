#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace mischief {

class AnalyticsUploader;

// One named parameter of an analytics event.
struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

enum class ProgressionStatus { Start, Complete, Fail };

// One call as the analytics services received it.
struct AnalyticsCall {
  enum class Kind { Progression, Event };
  Kind kind = Kind::Event;
  std::string name;                                        // the event's name (events)
  ProgressionStatus status = ProgressionStatus::Complete;  // progressions
  std::vector<std::string> parts;                          // progression 1, 2 (progressions)
  std::vector<AnalyticsParameter> params;                  // in the order given (events)
};

// Stand-ins for the progression analytics service and the event analytics service. Every call
// goes to the event log ("progression" {status, parts} / "analytics" {name, params}) and as one
// JSON line to analytics.jsonl in the data directory (kept under a set size, with the one before
// it as analytics.jsonl.1); when a collector URL is set, a worker
// thread also posts the lines to it in batches (see AnalyticsUploader), so no frame waits on the
// network.
class AnalyticsStandIn {
 public:
  struct Settings {
    std::string directory;     // empty: eng::DataDirectory() at the first call
    std::string collectorUrl;  // empty: nothing is posted
    size_t batchSize = 50;
    double retrySeconds = 10.0;
    // At this size the file becomes <file>.1 (replacing the one before) and a new one starts.
    size_t maxFileBytes = size_t(1) << 20;
  };
  static constexpr const char* FILE_NAME = "analytics.jsonl";
  static constexpr const char* UNSENT_FILE_NAME = "analytics-unsent.jsonl";

  static AnalyticsStandIn& Get();
  ~AnalyticsStandIn();

  // Closes the file and stops the uploader (its unsent lines stay in the queue file), then
  // applies the settings.
  void Configure(Settings settings);
  const Settings& CurrentSettings() const { return settings_; }
  // Until consent is given nothing is posted to the collector (ConsentGate); the lines wait in
  // the queue file. Configure lifts the hold.
  void SetUploadsHeld(bool held);
  bool UploadsHeld() const { return uploadsHeld_; }

  // Progression analytics.
  void InitializeProgression();
  bool ProgressionInitialized() const { return progressionInitialized_; }
  void NewProgressionEvent(ProgressionStatus status, const std::string& progression1,
                           const std::string& progression2);
  // Event analytics.
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::string& parameterName, int value);
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

  // Listeners see every call (tests, tools). The id removes it again.
  int AddListener(std::function<void(const AnalyticsCall&)> listener);
  void RemoveListener(int id);

  static const char* StatusName(ProgressionStatus status);

 private:
  AnalyticsStandIn() = default;
  void Record(const AnalyticsCall& call);
  void WriteLine(const std::string& line);
  void OpenFile();
  void CloseFile();

  Settings settings_;
  bool progressionInitialized_ = false;
  bool uploadsHeld_ = false;
  bool fileTried_ = false;
  std::FILE* file_ = nullptr;
  std::string filePath_;
  size_t fileBytes_ = 0;
  std::unique_ptr<AnalyticsUploader> uploader_;
  int nextId_ = 1;
  std::vector<std::pair<int, std::function<void(const AnalyticsCall&)>>> listeners_;
};

}  // namespace mischief
