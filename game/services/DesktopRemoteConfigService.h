#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/FileOps.h"
#include "game/services/RemoteConfigService.h"
#include "game/services/RemoteConfigTransport.h"

namespace mischief {

// Where the desktop service fetches from. The app sets sourceUrl from --config-url; empty means no
// fetch. The last good document goes to lastGoodPath (empty: remote-config-last-good.json in the
// data directory), written compactly; a copy past the document's limits is neither written nor
// read.
struct RemoteConfigSettings {
  std::string sourceUrl;
  std::string lastGoodPath;
  // Where a file:// source may lie (TransportOptions::fileRoots); a source the user named on the
  // command line may be any regular file.
  std::vector<std::string> fileRoots;
  bool sourceNamedByUser = false;
  static RemoteConfigSettings& Current();
};

// The desktop stand-in of the remote configuration service: one JSON document of key -> value
// from an http(s):// or file:// address, fetched in the background (a FetchJob: a worker thread,
// or the page's fetch in the browser build). The answer is handed to the main thread, which alone
// touches the service's values. An HTTP 429 is a throttled fetch, until now + Retry-After seconds
// (60 when the header is missing or bad).
// The answer reaches the main thread as an expected answer of the dispatch queue, paced as the run
// says (MainThreadDispatcher.h); one that does not come in time is a failed fetch. Destroying the
// service stops a request in flight and waits for it; an answer that comes after that is
// dropped.
class DesktopRemoteConfigService final : public RemoteConfigService {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;
  static constexpr int DEFAULT_THROTTLE_SECONDS = 60;

  struct Options {
    std::string sourceUrl;
    std::string lastGoodPath;  // empty: no copy kept
    eng::FileOps* fs = &eng::PosixFileOps::Shared();
    WallClock wallClock;  // null: the system clock
    TransportOptions transport;
  };

  explicit DesktopRemoteConfigService(Options options);
  ~DesktopRemoteConfigService() override;
  DesktopRemoteConfigService(const DesktopRemoteConfigService&) = delete;
  DesktopRemoteConfigService& operator=(const DesktopRemoteConfigService&) = delete;

  // From RemoteConfigSettings::Current().
  static std::shared_ptr<DesktopRemoteConfigService> FromSettings();

  bool HasSource() const override { return !options_.sourceUrl.empty(); }
  void CheckAndFixDependencies(const Context& context,
                               std::function<void(DependencyStatus)> done) override;
  void SetDefaults(std::map<std::string, nlohmann::json> defaults) override;
  void Fetch(std::chrono::seconds cacheExpiration, const Context& context,
             std::function<void()> done) override;
  RemoteConfigInfo Info() const override { return state_->info; }
  void Activate(const Context& context, std::function<void(bool changed)> done) override;
  ConfigValue GetValue(std::string_view key) const override;
  bool ActivateLastGood(std::string* fetchedAt) override;

 private:
  // Main-thread state; the worker's answer reaches it only through the context, and only while it
  // lives.
  struct State {
    RemoteConfigInfo info;
    std::map<std::string, nlohmann::json, std::less<>> defaults;
    std::optional<nlohmann::json> fetched;  // awaiting activation
    nlohmann::json active = nlohmann::json::object();
  };
  struct Answer;

  std::chrono::system_clock::time_point Now() const;
  void OnAnswer(const Answer& answer, const std::function<void()>& done);
  void SaveLastGood(const nlohmann::json& doc);
  // What the kept copy may be: the document's own limits and its wrapping.
  eng::JsonLimits LastGoodLimits() const;

  Options options_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::shared_ptr<std::function<void()>> pendingDone_;  // the fetch's callback, main thread only
  std::weak_ptr<DispatchQueue> answerQueue_;            // where the answer is expected
  DispatchQueue::AnswerId answerId_ = 0;
  std::unique_ptr<FetchJob> job_;
};

}  // namespace mischief
