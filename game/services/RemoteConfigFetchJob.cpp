// The desktop's FetchJob: FetchSource on a worker thread of its own.
#include <thread>

#include "game/services/RemoteConfigTransport.h"

namespace mischief {
namespace {

// The worker's lambda shares the cancel flag and owns copies of source and options, so it does not
// depend on the caller's arguments staying alive.
class ThreadFetchJob final : public FetchJob {
 public:
  ThreadFetchJob(const SourceAddress& source, const TransportOptions& options, Done done)
      : cancel_(std::make_shared<TransportCancel>()) {
    worker_ = std::thread([source, options, cancel = cancel_, done = std::move(done)] {
      TransportResult result = FetchSource(source, options, *cancel);
      // A result that arrives after cancelling is dropped without calling done.
      if (!cancel->Cancelled()) done(std::move(result));
    });
  }
  ~ThreadFetchJob() override {
    // Cancelling first lets a blocked request end early, so join need not sit out its timeout. The
    // job must not be destroyed inside done, since a thread cannot join itself.
    cancel_->Cancel();
    worker_.join();
  }
  void Cancel() override { cancel_->Cancel(); }

 private:
  std::shared_ptr<TransportCancel> cancel_;
  std::thread worker_;
};

}  // namespace

std::unique_ptr<FetchJob> FetchJob::Start(const SourceAddress& source,
                                          const TransportOptions& options, Done done) {
  return std::make_unique<ThreadFetchJob>(source, options, std::move(done));
}

}  // namespace mischief
