/*
 * Takes lines from the game's thread and lets a worker store them in a queue file and post them
 * over HTTP. Enqueue and SetHeld change the shared state under the mutex and wake Run, which swaps
 * the new lines out and does its file and network work without the lock. Run appends new lines to
 * the file before it posts them, and takes a batch off the file after a 2xx answer. The list of
 * unsent lines is local to the worker and needs no lock.
 */
#include "game/services/AnalyticsUploader.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <httplib.h>

#include "engine/store/FileOps.h"
#include "game/services/AtomicFile.h"

namespace mischief {

// A batch size of 0 is raised to 1, since an empty batch would never shorten the list and the
// posting loop would not end.
AnalyticsUploader::AnalyticsUploader(std::string url, std::string queueFile, size_t batchSize,
                                     double retrySeconds, bool held)
    : queueFile_(std::move(queueFile)),
      batchSize_(batchSize == 0 ? 1 : batchSize),
      retrySeconds_(retrySeconds),
      held_(held) {
  valid_ = SplitUrl(url, origin_, path_);
  // Started last, because Run reads the URL parts and the other members without waiting for the
  // constructor.
  worker_ = std::thread([this] { Run(); });
}

AnalyticsUploader::~AnalyticsUploader() {
  {
    // Setting the flag under the mutex keeps the worker from missing the wake-up between testing
    // its condition and going to sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // Waits for a post already under way, so destruction can take as long as that request.
  if (worker_.joinable()) worker_.join();
}

void AnalyticsUploader::SetHeld(bool held) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    held_ = held;
  }
  wake_.notify_all();
}

void AnalyticsUploader::Enqueue(std::string line) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    incoming_.push_back(std::move(line));
  }
  wake_.notify_one();
}

bool AnalyticsUploader::SplitUrl(const std::string& url, std::string& origin, std::string& path) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  const std::string s = url.substr(0, scheme);
  if (s != "http" && s != "https") return false;
  const auto slash = url.find('/', scheme + 3);
  origin = url.substr(0, slash);
  path = slash == std::string::npos ? "/" : url.substr(slash);
  return origin.size() > scheme + 3;
}

void AnalyticsUploader::AppendToQueueFile(const std::deque<std::string>& lines) {
  std::ofstream out(queueFile_, std::ios::app | std::ios::binary);
  for (const auto& l : lines) out << l << '\n';
}

void AnalyticsUploader::RewriteQueueFile(const std::deque<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + '\n';
  // A failure keeps the old queue: at worst a batch goes twice.
  WriteFileAtomically(eng::PosixFileOps::Shared(), queueFile_, text);
}

bool AnalyticsUploader::Post(const std::deque<std::string>& lines, size_t count) {
  // An unusable URL counts as a failed post, so the lines stay queued.
  if (!valid_) return false;
  std::string body;
  for (size_t i = 0; i < count; ++i) body += lines[i] + '\n';
  httplib::Client client(origin_);
  client.set_connection_timeout(3, 0);
  client.set_read_timeout(5, 0);
  client.set_write_timeout(5, 0);
  auto res = client.Post(path_, body, "application/x-ndjson");
  // No answer at all, a redirect and an error status are all failures, and the batch is kept for a
  // retry.
  return res && res->status >= 200 && res->status < 300;
}

void AnalyticsUploader::Run() {
  // The worker's own list of unsent lines, starting with what an earlier run left behind.
  std::deque<std::string> unsent;
  try {
    std::istringstream in(
        eng::PosixFileOps::Shared().Read(queueFile_, MAX_QUEUE_FILE_BYTES).value_or(""));
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) unsent.push_back(line);
  } catch (const std::exception&) {
    // Unreadable or far too large: those lines are dropped with the file.
    try {
      eng::PosixFileOps::Shared().Remove(queueFile_);
    } catch (const std::exception&) {
    }
  }
  using Clock = std::chrono::steady_clock;
  auto nextAttempt = Clock::now();
  bool stopping = false;
  bool held = false;
  while (!stopping) {
    std::deque<std::string> fresh;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Three ways to sleep: while held, until a line, a stop or the release; with nothing unsent,
      // until a line or a stop; otherwise also until nextAttempt, so a failed batch is retried
      // without new lines arriving.
      auto ready = [&] { return stop_ || !incoming_.empty(); };
      if (held_)
        wake_.wait(lock, [&] { return ready() || !held_; });
      else if (unsent.empty())
        wake_.wait(lock, ready);
      else
        wake_.wait_until(lock, nextAttempt, ready);
      fresh.swap(incoming_);
      stopping = stop_;
      held = held_;
    }
    if (!fresh.empty()) {
      AppendToQueueFile(fresh);
      for (auto& l : fresh) unsent.push_back(std::move(l));
      if (unsent.size() > MAX_QUEUED_LINES) {
        // A collector away for long: the oldest lines go, the file with them (a quarter at a
        // time, so the file is not rewritten for every new line).
        const size_t keep = MAX_QUEUED_LINES / 4 * 3;
        // With 20001 lines, keep is 15000 and the oldest 5001 go.
        unsent.erase(unsent.begin(),
                     unsent.begin() + static_cast<std::ptrdiff_t>(unsent.size() - keep));
        RewriteQueueFile(unsent);
      }
    }
    // Tested after the append, so lines handed over just before the stop still go to the queue
    // file.
    if (stopping) break;
    // A success leaves nextAttempt in the past, so a backlog goes out batch after batch without a
    // pause; a failure moves it ahead and ends the loop.
    while (!held && !unsent.empty() && Clock::now() >= nextAttempt) {
      const size_t n = std::min(batchSize_, unsent.size());
      if (!Post(unsent, n)) {
        nextAttempt = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                         std::chrono::duration<double>(retrySeconds_));
        break;
      }
      unsent.erase(unsent.begin(), unsent.begin() + static_cast<std::ptrdiff_t>(n));
      RewriteQueueFile(unsent);
      std::lock_guard<std::mutex> lock(mutex_);
      // Leaves the posting loop between batches. The outer loop then finds stop_ set, stores any
      // late lines and ends.
      if (stop_) break;
    }
  }
}

}  // namespace mischief
