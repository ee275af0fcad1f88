// The fetch of RemoteConfigDataStore: from start-up to the values applied.
#include <exception>
#include <map>
#include <type_traits>

#include "engine/scene/Log.h"
#include "game/automation/EventLog.h"
#include "game/services/DesktopRemoteConfigService.h"
#include "game/services/RemoteConfigDataStore.h"

namespace mischief {
namespace {

constexpr float START_DELAY = 0.2f;
constexpr float RETRY_DELAY = 0.6f;

}  // namespace

// Prepares what the later steps rely on, the main-thread context and a service, before it
// schedules _Delay; a service given through SetService beforehand is kept.
void RemoteConfigDataStore::Start() {
  if (Instance() != this) return;  // a duplicate, going away
  _IsDebug = false;
  _mainContext = MainThreadDispatcher::Of(world());
  if (!service_) service_ = DesktopRemoteConfigService::FromSettings();
  if (!_IsDebug) Invoke(START_DELAY, [this] { _Delay(); });
}

// First step of the fetch, and the one a retry comes back to. Without a source the chain ends
// here: no defaults are registered and isAlreadyFetched_ stays false.
void RemoteConfigDataStore::_Delay() {
  if (!service_ || !service_->HasSource()) {
    eng::LogLine("Remote configuration: no source address set; keeping the built-in defaults");
    LogEvent("config", {{"what", "no_source"}});
    return;
  }
  LogEvent("config", {{"what", "fetch_start"}, {"attempt", reloadCount}});
  // The callback may run after the store is gone, so it holds a Ref and tests it before touching
  // members.
  eng::Ref<RemoteConfigDataStore> self(this);
  try {
    service_->CheckAndFixDependencies(_mainContext, [self](DependencyStatus) {
      if (!self) return;
      self->SetDefaults();
      self->FetchValues();
    });
  } catch (const std::exception& e) {
    eng::LogLine(std::string("Remote configuration: the start-up request failed: ") + e.what());
    // reloadCount starts at 0 and rises with each scheduled retry, so up to five retries follow
    // the first attempt: six requests at most, logged as attempts 0 to 5, then gave_up.
    if (reloadCount < reloadCountMAX) {
      Invoke(RETRY_DELAY, [this] { _Delay(); });
      ++reloadCount;
      LogEvent("config", {{"what", "start_retry"}, {"reloadCount", reloadCount}});
    } else {
      LogEvent("config", {{"what", "gave_up"}});
    }
  }
}

// Boxes the entries as they stand, so it must run before ApplyValues overwrites the built-in
// values. A failure is only logged, and the callback in _Delay still goes on to FetchValues.
void RemoteConfigDataStore::SetDefaults() {
  if (!service_) return;
  try {
    std::map<std::string, nlohmann::json> defaults;
    ForEachEntry([&](auto& entry) { defaults[entry.PropertyName] = BoxDefault(entry.Value); });
    service_->SetDefaults(std::move(defaults));
  } catch (const std::exception& e) {
    eng::LogLine(std::string("Remote configuration: registering the defaults failed: ") + e.what());
  }
}

void RemoteConfigDataStore::FetchValues() {
  if (!service_) return;
  eng::Ref<RemoteConfigDataStore> self(this);
  try {
    // The callback carries no result; FetchComplete asks the service for it through Info.
    service_->Fetch(std::chrono::seconds(0), _mainContext, [self] {
      if (self) self->FetchComplete();
    });
  } catch (const std::exception& e) {
    eng::LogLine(std::string("Remote configuration: the fetch could not be issued: ") + e.what());
  }
}

// Only Success activates and returns. Failure and Pending leave the switch with break and try the
// last good document; a status of None ends the fetch with the entries untouched.
void RemoteConfigDataStore::FetchComplete() {
  if (!service_) return;
  const RemoteConfigInfo info = service_->Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success: {
      LogEvent("config", {{"what", "fetch_done"}});
      eng::Ref<RemoteConfigDataStore> self(this);
      service_->Activate(_mainContext, [self](bool changed) {
        if (!self) return;
        // The values go in before the flag is set, so whoever sees IsAlreadyFetched() true reads
        // applied values.
        self->ApplyValues();
        self->isAlreadyFetched_ = true;
        LogEvent("config", {{"what", "applied"}, {"changed", changed}});
        if (!self->OnFetched.empty() && self->_mainContext) {
          self->_mainContext->Post([self] {
            if (!self) return;
            auto callbacks = self->OnFetched;  // a callback may add more
            for (auto& fn : callbacks)
              if (fn) fn();
          });
        }
      });
      return;
    }
    case LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
        std::string until = FormatLocalDateTime(info.throttledEndTime);
        eng::LogLine("Fetch throttled until " + until);
        LogEvent("config", {{"what", "throttled"}, {"until", until}});
      } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
        eng::LogLine("Fetch failed for unknown reason");
        LogEvent("config", {{"what", "failed"}});
      }
      break;
    case LastFetchStatus::Pending:
      eng::LogLine("Latest Fetch call still pending.");
      LogEvent("config", {{"what", "pending"}});
      break;
    default:
      return;
  }
  // Without a fresh answer the last good document of the same source stands in, so a start
  // without network plays with the values it had last time.
  std::string fetchedAt;
  // Unlike the success branch, this path leaves isAlreadyFetched_ false and posts no OnFetched.
  if (service_->ActivateLastGood(&fetchedAt)) {
    eng::LogLine("Remote configuration: using the values last fetched " + fetchedAt);
    ApplyValues();
    LogEvent("config", {{"what", "last_good"}, {"fetchedAt", fetchedAt}});
  }
}

void RemoteConfigDataStore::ApplyValues() {
  if (!service_) return;
  ForEachEntry([&](auto& entry) {
    std::string why;
    bool ok = ConvertConfigValue(service_->GetValue(entry.PropertyName), entry.PropertyName,
                                 entry.Value, &why);
    // An empty reason means the value was taken whole or the key is absent. A reason with ok true
    // comes from a list applied in part: "12,900" for PushHourList, bounded to 0..720, stores 12
    // and logs that 1 of 2 pieces was left out.
    if (why.empty()) return;
    eng::LogLine("Remote configuration \"" + entry.PropertyName + "\": " + why +
                 (ok ? "" : "; keeping its value"));
  });
}

}  // namespace mischief
