/*
 * Fetches one JSON document in the background and answers key lookups from it, falling back to
 * defaults. Fetch starts a job whose answer comes through the dispatch queue to OnAnswer, which
 * records the outcome and parks the document. Nothing changes for readers until Activate makes the
 * parked document the active one and saves a copy. ActivateLastGood can bring that copy back in a
 * later run. Only the service owns state_ for long, so callbacks hold it weakly to learn whether
 * the service still exists.
 */
#include "game/services/DesktopRemoteConfigService.h"

#include <exception>

#include "engine/scene/Log.h"
#include "engine/store/DataDirectory.h"
#include "game/services/AtomicFile.h"

namespace mischief {

using json = nlohmann::json;

// One shared object, created on first use. FromSettings copies from it, so later changes do not
// reach a service that already exists.
RemoteConfigSettings& RemoteConfigSettings::Current() {
  static RemoteConfigSettings settings;
  return settings;
}

// What the worker hands back: plain values only, so dropping it on the worker is harmless.
struct DesktopRemoteConfigService::Answer {
  TransportResult result;
  std::optional<json> document;
  std::string parseError;
};

// The kept file holds the document under "values", one level deeper than it arrived, hence the
// extra depth. Saving and loading both use these limits.
eng::JsonLimits DesktopRemoteConfigService::LastGoodLimits() const {
  // The document and the few fields around it.
  return {options_.transport.maxDocumentBytes + 4096, CONFIG_DOCUMENT_LIMITS.maxDepth + 1};
}

DesktopRemoteConfigService::DesktopRemoteConfigService(Options options)
    : options_(std::move(options)) {}

DesktopRemoteConfigService::~DesktopRemoteConfigService() {
  // Withdrawn before the job is stopped, because the callbacks waiting in the queue hold a plain
  // this. If no fetch was made or the queue is gone, the lock fails and there is nothing to
  // withdraw.
  if (auto queue = answerQueue_.lock()) queue->Forget(answerId_);
  job_.reset();  // stops a request in flight and waits for it
}

std::shared_ptr<DesktopRemoteConfigService> DesktopRemoteConfigService::FromSettings() {
  const RemoteConfigSettings& s = RemoteConfigSettings::Current();
  Options o;
  o.sourceUrl = s.sourceUrl;
  o.lastGoodPath = s.lastGoodPath;
  if (o.lastGoodPath.empty() && !o.sourceUrl.empty())
    o.lastGoodPath = eng::DataDirectory() + "/remote-config-last-good.json";
  o.transport.fileRoots = s.fileRoots;
  if (auto source = ParseSourceAddress(s.sourceUrl, nullptr);
      s.sourceNamedByUser && source && source->scheme == SourceAddress::Scheme::File)
    o.transport.namedFiles.push_back(source->path);
  return std::make_shared<DesktopRemoteConfigService>(std::move(o));
}

std::chrono::system_clock::time_point DesktopRemoteConfigService::Now() const {
  return options_.wallClock ? options_.wallClock() : std::chrono::system_clock::now();
}

void DesktopRemoteConfigService::CheckAndFixDependencies(
    const Context& context, std::function<void(DependencyStatus)> done) {
  if (!context) throw std::invalid_argument("no main-thread context");
  std::weak_ptr<State> weak = state_;
  // Posted rather than called here, so the caller never gets its callback before this method
  // returns. If the service goes away first, the callback is dropped.
  context->Post([weak, done = std::move(done)] {
    if (weak.lock()) done(DependencyStatus::Available);
  });
}

void DesktopRemoteConfigService::SetDefaults(std::map<std::string, json> defaults) {
  // Replaces the whole set: a default given earlier but absent from the new map is gone.
  state_->defaults.clear();
  for (auto& [key, value] : defaults) state_->defaults.emplace(key, std::move(value));
}

void DesktopRemoteConfigService::Fetch(std::chrono::seconds /*cacheExpiration*/,
                                       const Context& context, std::function<void()> done) {
  // Every fetch asks the source: there is no cache to expire.
  if (!context) throw std::invalid_argument("no main-thread context");
  // A second fetch during a pending one starts no request. Its callback is posted at once and may
  // run while Info() still says Pending.
  if (state_->info.lastFetchStatus == LastFetchStatus::Pending) {
    context->Post([weak = std::weak_ptr<State>(state_), done = std::move(done)] {
      if (weak.lock()) done();
    });
    return;
  }
  std::string why;
  std::optional<SourceAddress> source = ParseSourceAddress(options_.sourceUrl, &why);
  if (!source) {
    eng::LogLine("Remote configuration: cannot fetch: " + why);
    // An unusable address is recorded as a failure at once, but the callback still comes through
    // the queue, as it does for a real fetch.
    state_->info = {LastFetchStatus::Failure, FetchFailureReason::Error, {}};
    context->Post([weak = std::weak_ptr<State>(state_), done = std::move(done)] {
      if (weak.lock()) done();
    });
    return;
  }
  job_.reset();  // a finished earlier fetch
  state_->info.lastFetchStatus = LastFetchStatus::Pending;

  // The callback stays here, on the main thread; the worker only carries plain data and weak
  // handles, so nothing of the game is ever destroyed on it.
  auto pendingDone = std::make_shared<std::function<void()>>(std::move(done));
  std::weak_ptr<State> weakState = state_;
  std::weak_ptr<DispatchQueue> weakContext = context;
  std::weak_ptr<std::function<void()>> weakDone = pendingDone;
  // A document fetched earlier but never activated is discarded here. If this fetch then fails,
  // Activate finds nothing new and the active values stay.
  state_->fetched.reset();
  pendingDone_ = pendingDone;
  // The answer is announced to the main thread, so a reproducible run can wait for it; no answer
  // in time is a failed fetch. The service forgets the request when it goes away.
  const DispatchQueue::AnswerId answerId = context->Expect("config", [this, weakState, weakDone] {
    if (!weakState.lock()) return;
    // The timeout goes through OnAnswer as an ordinary error, so the status and the callback are
    // handled in one place.
    if (job_) job_->Cancel();
    Answer timedOut;
    timedOut.result.kind = TransportResult::Kind::Error;
    timedOut.result.why = "no answer in time";
    std::shared_ptr<std::function<void()>> done = weakDone.lock();
    OnAnswer(timedOut, done ? *done : std::function<void()>());
  });
  answerQueue_ = context;
  answerId_ = answerId;
  // Started last, since the answer may come quickly: the pending status, the callback's owner and
  // the answer id must be in place by then.
  job_ = FetchJob::Start(
      *source, options_.transport,
      [this, weakState, weakContext, weakDone, answerId](TransportResult result) {
        Answer answer;
        answer.result = std::move(result);
        if (answer.result.kind == TransportResult::Kind::Ok)
          answer.document = ParseConfigDocument(answer.result.body, &answer.parseError);
        // The raw text is no longer needed once parsed, so it is not carried along with the
        // answer.
        answer.result.body.clear();
        std::shared_ptr<DispatchQueue> queue = weakContext.lock();
        if (!queue) return;
        queue->Answer(answerId, [this, weakState, weakDone, answer = std::move(answer)] {
          // Runs on the main thread: the state lives exactly as long as the service.
          if (!weakState.lock()) return;
          std::shared_ptr<std::function<void()>> done = weakDone.lock();
          OnAnswer(answer, done ? *done : std::function<void()>());
        });
      });
}

void DesktopRemoteConfigService::OnAnswer(const Answer& answer, const std::function<void()>& done) {
  State& s = *state_;
  const TransportResult& r = answer.result;
  std::string redacted;
  if (auto source = ParseSourceAddress(options_.sourceUrl, nullptr)) redacted = source->redacted;
  // A throttled answer is timed from its arrival here: "120" received at 12:00:00 gives 12:02:00,
  // and a missing header gives 12:01:00. Each branch replaces the whole info, so no old reason or
  // throttle time remains.
  if (r.kind == TransportResult::Kind::Throttled) {
    std::optional<int> seconds = ParseRetryAfter(r.retryAfter);
    if (!seconds) {
      eng::LogLine("Remote configuration: Retry-After \"" + r.retryAfter +
                   "\" is not a number of seconds up to 86400; throttled for " +
                   std::to_string(DEFAULT_THROTTLE_SECONDS) + " s");
      seconds = DEFAULT_THROTTLE_SECONDS;
    }
    s.info = {LastFetchStatus::Failure, FetchFailureReason::Throttled,
              Now() + std::chrono::seconds(*seconds)};
  } else if (r.kind == TransportResult::Kind::Error) {
    eng::LogLine("Remote configuration: fetch from " + redacted + " failed: " + r.why);
    // Failures leave the active values alone, so lookups go on as before.
    s.info = {LastFetchStatus::Failure, FetchFailureReason::Error, {}};
  } else if (!answer.document) {
    eng::LogLine("Remote configuration: fetch from " + redacted + " failed: " + answer.parseError);
    s.info = {LastFetchStatus::Failure, FetchFailureReason::Error, {}};
  } else {
    s.fetched = *answer.document;
    s.info = {LastFetchStatus::Success, FetchFailureReason::None, {}};
  }
  // Released before the call because done may start another Fetch, which stores its own callback
  // here; a reset afterwards would destroy that one. The status is no longer Pending either, so
  // the new fetch is not turned away.
  pendingDone_.reset();
  if (done) done();
}

void DesktopRemoteConfigService::Activate(const Context& context, std::function<void(bool)> done) {
  if (!context) throw std::invalid_argument("no main-thread context");
  bool changed = false;
  if (state_->fetched) {
    // Compared before the move empties the parked document. Fetching the same values again reports
    // false but still refreshes the saved copy and its time. Without a parked document the result
    // is false and nothing is saved.
    changed = *state_->fetched != state_->active;
    state_->active = std::move(*state_->fetched);
    state_->fetched.reset();
    SaveLastGood(state_->active);
  }
  context->Post([weak = std::weak_ptr<State>(state_), done = std::move(done), changed] {
    if (weak.lock()) done(changed);
  });
}

// A key in the active document wins whatever its value, even null; the default counts only when
// the key is absent. A key found in neither gives an empty ConfigValue.
ConfigValue DesktopRemoteConfigService::GetValue(std::string_view key) const {
  auto it = state_->active.find(key);
  if (it != state_->active.end()) return ConfigValue(*it);
  auto d = state_->defaults.find(key);
  if (d != state_->defaults.end()) return ConfigValue(d->second);
  return ConfigValue();
}

void DesktopRemoteConfigService::SaveLastGood(const json& doc) {
  if (options_.lastGoodPath.empty()) return;
  auto source = ParseSourceAddress(options_.sourceUrl, nullptr);
  if (!source) return;
  json file = {
      {"source", source->redacted}, {"fetchedAt", FormatLocalDateTime(Now())}, {"values", doc}};
  // Compact, and only what the next start may read back: an indented copy of a deep document
  // grows without bound.
  if (!eng::JsonWithinLimits(file, LastGoodLimits())) {
    eng::LogLine("Remote configuration: the fetched values are too large to keep in " +
                 options_.lastGoodPath);
    return;
  }
  std::string why;
  if (!WriteFileAtomically(*options_.fs, options_.lastGoodPath, eng::DumpCompact(file) + "\n",
                           &why))
    eng::LogLine("Remote configuration: could not keep the fetched values in " +
                 options_.lastGoodPath + ": " + why);
}

// Returns true only when the active values were replaced; every false leaves them as they were.
// Info() is not touched, so using the copy does not count as a successful fetch.
bool DesktopRemoteConfigService::ActivateLastGood(std::string* fetchedAt) {
  if (options_.lastGoodPath.empty()) return false;
  auto source = ParseSourceAddress(options_.sourceUrl, nullptr);
  if (!source) return false;
  std::optional<std::string> text;
  try {
    text = options_.fs->Read(options_.lastGoodPath, LastGoodLimits().maxBytes);
  } catch (const std::exception& e) {
    eng::LogLine("Remote configuration: cannot read " + options_.lastGoodPath + ": " + e.what());
    return false;
  }
  if (!text) return false;
  json file = eng::ParseJsonDocument(*text, LastGoodLimits()).value_or(json());
  if (!file.is_object() || !file.contains("values") || !file["values"].is_object() ||
      !file.contains("source") || !file["source"].is_string()) {
    eng::LogLine("Remote configuration: " + options_.lastGoodPath + " is damaged; not using it");
    return false;
  }
  // A copy fetched from another address says nothing about this one.
  if (file["source"].get<std::string>() != source->redacted) return false;
  // Replaces only the active values. A later Activate compares its document with these, so it
  // reports a change only if the source now differs from the copy.
  state_->active = file["values"];
  if (fetchedAt)
    *fetchedAt = file.contains("fetchedAt") && file["fetchedAt"].is_string()
                     ? file["fetchedAt"].get<std::string>()
                     : "an earlier run";
  return true;
}

}  // namespace mischief
