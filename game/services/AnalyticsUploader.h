#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace mischief {

// Posts analytics lines to a collector from a worker thread, in batches, so a frame never waits
// on the network. Lines wait in a queue file until the collector has taken them: a failed post is
// retried later, and lines not yet sent when the game stops are sent after the next start. A
// crash between a successful post and the queue file's rewrite sends that batch twice (at least
// once, never lost). The queue is bounded: past MAX_QUEUED_LINES the oldest lines go (down to
// three quarters of it), and a queue file past MAX_QUEUE_FILE_BYTES is dropped unread.
//
// Only the hand-over queue is shared with the game's thread, behind this class's own mutex.
class AnalyticsUploader {
 public:
  static constexpr size_t MAX_QUEUED_LINES = 20000;
  static constexpr size_t MAX_QUEUE_FILE_BYTES = size_t(16) << 20;

  // url: "http://host[:port]/path" (https when the library was built with TLS).
  // held: nothing is posted until SetHeld(false); lines still queue in the file meanwhile.
  AnalyticsUploader(std::string url, std::string queueFile, size_t batchSize, double retrySeconds,
                    bool held = false);
  ~AnalyticsUploader();
  AnalyticsUploader(const AnalyticsUploader&) = delete;
  AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

  // Never blocks on I/O: the line is handed to the worker.
  void Enqueue(std::string line);
  // While held (no consent yet) nothing leaves the device.
  void SetHeld(bool held);

  // Splits a collector URL into "scheme://host:port" and the path ("/" when none); false when
  // it is not an http(s) URL.
  static bool SplitUrl(const std::string& url, std::string& origin, std::string& path);

 private:
  void Run();
  bool Post(const std::deque<std::string>& lines, size_t count);
  void AppendToQueueFile(const std::deque<std::string>& lines);
  void RewriteQueueFile(const std::deque<std::string>& lines);

  std::string origin_;
  std::string path_;
  bool valid_ = false;
  std::string queueFile_;
  size_t batchSize_;
  double retrySeconds_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::string> incoming_;  // shared: guarded by mutex_
  bool stop_ = false;                 // shared: guarded by mutex_
  bool held_ = false;                 // shared: guarded by mutex_
  std::thread worker_;
};

}  // namespace mischief
