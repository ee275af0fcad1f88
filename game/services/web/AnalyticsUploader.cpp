// The browser build's analytics uploader: there are no worker threads to post from, so lines
// are kept in the queue file (the page's persistent storage) and none is posted; a collector
// address gets one diagnostic line saying so. Nothing is lost: the file holds every line.
#include "game/services/AnalyticsUploader.h"

#include <fstream>

#include "engine/scene/Log.h"

namespace mischief {

AnalyticsUploader::AnalyticsUploader(std::string url, std::string queueFile, size_t batchSize,
                                     double retrySeconds, bool held)
    : queueFile_(std::move(queueFile)),
      batchSize_(batchSize == 0 ? 1 : batchSize),
      retrySeconds_(retrySeconds),
      held_(held) {
  valid_ = SplitUrl(url, origin_, path_);
  eng::LogLine("Analytics: the browser build does not post to " + origin_ + path_ +
               "; lines are kept in " + queueFile_);
}

AnalyticsUploader::~AnalyticsUploader() = default;

void AnalyticsUploader::Enqueue(std::string line) {
  AppendToQueueFile(std::deque<std::string>{std::move(line)});
}

void AnalyticsUploader::SetHeld(bool held) {
  held_ = held;  // nothing is posted either way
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

}  // namespace mischief
