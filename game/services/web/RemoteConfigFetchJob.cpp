// The browser build's FetchJob: the page's fetch for network addresses (the browser follows
// redirects itself), the in-memory file system for file addresses. `done` always runs from the
// browser's event loop, never inside Start.
#include <emscripten.h>

#include "engine/platform/BrowserFetch.h"
#include "game/services/RemoteConfigTransport.h"

namespace mischief {
namespace {

class BrowserFetchJob final : public FetchJob {
 public:
  BrowserFetchJob(const SourceAddress& source, const TransportOptions& options, Done done)
      : done_(std::make_shared<Done>(std::move(done))) {
    if (source.scheme == SourceAddress::Scheme::File) {
      TransportCancel never;
      auto* delivery = new FileDelivery{done_, FetchSource(source, options, never)};
      emscripten_async_call(&BrowserFetchJob::DeliverFile, delivery, 0);
      return;
    }
    eng::BrowserRequest request;
    request.url = source.origin + source.target;
    request.timeoutSeconds = options.connectTimeoutSeconds + options.readTimeoutSeconds;
    request.maxBodyBytes = options.maxDocumentBytes;
    fetch_ = eng::BrowserFetch(std::move(request), [done = done_](eng::BrowserResponse response) {
      (*done)(ToResult(std::move(response)));
    });  // a copy of `done`: the fetch's own callback never runs after Cancel
  }
  ~BrowserFetchJob() override { Cancel(); }
  // Aborts the request (or drops the file's content): `done` never runs.
  void Cancel() override {
    fetch_.reset();
    done_.reset();
  }

 private:
  // A file's content, handed over on the browser's next turn unless the job is gone by then.
  struct FileDelivery {
    std::weak_ptr<Done> done;
    TransportResult result;
  };
  static void DeliverFile(void* p) {
    std::unique_ptr<FileDelivery> delivery(static_cast<FileDelivery*>(p));
    if (std::shared_ptr<Done> done = delivery->done.lock()) (*done)(std::move(delivery->result));
  }

  static TransportResult ToResult(eng::BrowserResponse response) {
    TransportResult r;
    if (!response.error.empty()) {
      r.why = std::move(response.error);
    } else if (response.status == 429) {
      r.kind = TransportResult::Kind::Throttled;
      r.retryAfter = std::move(response.retryAfter);
    } else if (response.status != 200) {
      r.why = "HTTP status " + std::to_string(response.status);
    } else {
      r.kind = TransportResult::Kind::Ok;
      r.body = std::move(response.body);
    }
    return r;
  }

  std::shared_ptr<Done> done_;
  std::unique_ptr<eng::BrowserFetchHandle> fetch_;
};

}  // namespace

std::unique_ptr<FetchJob> FetchJob::Start(const SourceAddress& source,
                                          const TransportOptions& options, Done done) {
  return std::make_unique<BrowserFetchJob>(source, options, std::move(done));
}

}  // namespace mischief
