#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/services/LocalDateTime.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/RemoteConfigValues.h"

namespace mischief {

enum class DependencyStatus { Available, Unavailable };
enum class LastFetchStatus { None, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct RemoteConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::None;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  std::chrono::system_clock::time_point throttledEndTime{};
};

// The remote configuration service as the store uses it. Every asynchronous operation finishes by
// calling `done` through the given main-thread context, never on a worker thread; a context that
// has closed drops the call.
class RemoteConfigService {
 public:
  using Context = std::shared_ptr<DispatchQueue>;
  virtual ~RemoteConfigService() = default;

  // False when no source address is set: nothing is fetched.
  virtual bool HasSource() const = 0;
  // May throw when the request cannot be issued.
  virtual void CheckAndFixDependencies(const Context& context,
                                       std::function<void(DependencyStatus)> done) = 0;
  // Key -> boxed default; a key the server does not set reads back as its default.
  virtual void SetDefaults(std::map<std::string, nlohmann::json> defaults) = 0;
  virtual void Fetch(std::chrono::seconds cacheExpiration, const Context& context,
                     std::function<void()> done) = 0;
  virtual RemoteConfigInfo Info() const = 0;
  // Makes the fetched values the current ones; the flag tells whether anything changed.
  virtual void Activate(const Context& context, std::function<void(bool changed)> done) = 0;
  virtual ConfigValue GetValue(std::string_view key) const = 0;
  // After a failed fetch: makes the last good document fetched from the same source the current
  // values, when one was kept. *fetchedAt gets the time it was fetched, as text.
  virtual bool ActivateLastGood(std::string* fetchedAt) = 0;
};

}  // namespace mischief
