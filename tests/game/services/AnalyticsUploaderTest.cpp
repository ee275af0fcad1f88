#include <gtest/gtest.h>

#include <filesystem>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "game/services/AnalyticsUploader.h"
#include "game/services/ConsentGate.h"
#include "tests/game/services/AdFixture.h"

namespace mischief {
namespace {

// A local collector that keeps every line it is sent; it can refuse posts.
class Collector {
 public:
  Collector() {
    server_.Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (refuse_) {
        res.status = 503;
        return;
      }
      std::istringstream in(req.body);
      for (std::string l; std::getline(in, l);)
        if (!l.empty()) lines_.push_back(l);
      ++posts_;
      res.status = 200;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Collector() {
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }
  void Refuse(bool refuse) {
    std::lock_guard<std::mutex> lock(mutex_);
    refuse_ = refuse;
  }
  size_t Lines() {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_.size();
  }
  int Posts() {
    std::lock_guard<std::mutex> lock(mutex_);
    return posts_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
  bool refuse_ = false;
  int posts_ = 0;
};

// The worker runs on its own thread: wait (bounded) for it to catch up.
template <class F>
bool Eventually(F&& pred) {
  for (int i = 0; i < 500 && !pred(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return pred();
}

size_t LinesIn(const std::string& file) {
  std::ifstream in(file);
  size_t n = 0;
  for (std::string l; std::getline(in, l);) n += !l.empty();
  return n;
}

TEST(AnalyticsUploaderTest, SplitsCollectorUrls) {
  std::string origin, path;
  EXPECT_TRUE(AnalyticsUploader::SplitUrl("http://h:81/a/b", origin, path));
  EXPECT_EQ(origin, "http://h:81");
  EXPECT_EQ(path, "/a/b");
  EXPECT_TRUE(AnalyticsUploader::SplitUrl("https://h", origin, path));
  EXPECT_EQ(path, "/");
  EXPECT_FALSE(AnalyticsUploader::SplitUrl("ftp://h/x", origin, path));
  EXPECT_FALSE(AnalyticsUploader::SplitUrl("http://", origin, path));
}

TEST(AnalyticsUploaderTest, RefusedBatchesWaitInTheQueueFileAndGoAfterARestart) {
  TempDir dir;
  const std::string queue = dir.path + "/unsent.jsonl";
  Collector collector;
  collector.Refuse(true);
  {
    AnalyticsUploader uploader(collector.Url(), queue, 2, 0.05);
    for (int i = 0; i < 5; ++i) uploader.Enqueue("{\"n\":" + std::to_string(i) + "}");
    ASSERT_TRUE(Eventually([&] { return LinesIn(queue) == 5; }));
  }  // the game stops with nothing delivered
  EXPECT_EQ(collector.Lines(), 0u);
  EXPECT_EQ(LinesIn(queue), 5u);

  collector.Refuse(false);
  AnalyticsUploader restarted(collector.Url(), queue, 2, 0.05);
  ASSERT_TRUE(Eventually([&] { return collector.Lines() == 5; }));
  EXPECT_EQ(collector.Posts(), 3);  // batches of two
  ASSERT_TRUE(Eventually([&] { return LinesIn(queue) == 0; }));
}

TEST(AnalyticsUploaderTest, NothingIsPostedBeforeConsentAndEverythingAtOnceAfter) {
  TempDir dir;
  Collector collector;
  eng::World world;
  AnalyticsStandIn::Get().Configure({dir.path, collector.Url(), 10, 60.0});
  ConsentGate& gate = ConsentGate::Of(world);
  gate.Close();  // a consent panel found no consent
  for (int i = 0; i < 3; ++i) EventSender::PostLevelUp(i + 1);
  ASSERT_TRUE(Eventually(
      [&] { return LinesIn(dir.path + "/" + AnalyticsStandIn::UNSENT_FILE_NAME) == 9; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(collector.Posts(), 0);

  gate.Open();  // OK pressed
  ASSERT_TRUE(Eventually([&] { return collector.Lines() == 9; }));
  AnalyticsStandIn::Get().Configure({});
}

TEST(AnalyticsUploaderTest, WithTheCollectorUnreachableEveryCallStaysQueued) {
  TempDir dir;
  AnalyticsStandIn::Get().Configure({dir.path, "http://127.0.0.1:9/none", 10, 60.0});
  for (int i = 0; i < 100; ++i) EventSender::PostLevelUp(i + 1);
  AnalyticsStandIn::Get().Configure({});  // stops the worker; the lines stay queued
  // Per level: the progression and "level_end"; "level_end_<n>" for the first fifty.
  EXPECT_EQ(LinesIn(dir.path + "/" + AnalyticsStandIn::UNSENT_FILE_NAME), 250u);
  EXPECT_EQ(LinesIn(dir.path + "/" + AnalyticsStandIn::FILE_NAME), 250u);
}

// The queue of unsent lines is bounded too: the oldest go while the collector stays away, and a
// queue file past its limit is dropped unread at the next start.
TEST(AnalyticsUploaderTest, TheUnsentQueueIsBounded) {
  TempDir dir;
  const std::string queue = dir.path + "/" + AnalyticsStandIn::UNSENT_FILE_NAME;
  {
    AnalyticsUploader uploader("http://127.0.0.1:9/none", queue, 10, 60.0);
    for (size_t i = 0; i < AnalyticsUploader::MAX_QUEUED_LINES + 10; ++i)
      uploader.Enqueue("{\"n\":" + std::to_string(i) + "}");
  }
  EXPECT_LE(LinesIn(queue), AnalyticsUploader::MAX_QUEUED_LINES);
  EXPECT_GE(LinesIn(queue), AnalyticsUploader::MAX_QUEUED_LINES / 4 * 3);

  std::ofstream(queue, std::ios::binary)
      << std::string(AnalyticsUploader::MAX_QUEUE_FILE_BYTES + 1, '\n');
  Collector collector;
  {
    AnalyticsUploader uploader(collector.Url(), queue, 10, 0.05);
    uploader.Enqueue("{\"fresh\":1}");
    ASSERT_TRUE(Eventually([&] { return collector.Lines() == 1; }));
  }
  EXPECT_EQ(LinesIn(queue), 0u);
}

// The file is bounded: past its size it becomes .1 (the one before that goes) and a new one
// starts, so 3,000 levels no longer grow it without end.
TEST(AnalyticsUploaderTest, TheAnalyticsFileRotatesAtItsSizeKeepingTheLastOne) {
  TempDir dir;
  AnalyticsStandIn::Settings settings{dir.path, "", 50, 10.0};
  settings.maxFileBytes = 4096;
  AnalyticsStandIn::Get().Configure(settings);
  for (int i = 0; i < 3000; ++i) EventSender::PostLevelUp(i + 1);
  AnalyticsStandIn::Get().Configure({});
  const std::string file = dir.path + "/" + AnalyticsStandIn::FILE_NAME;
  const auto size = std::filesystem::file_size(file);
  const auto last = std::filesystem::file_size(file + ".1");
  EXPECT_LT(size, 4096u + 200u);
  EXPECT_GE(last, 4096u);
  EXPECT_LT(last, 4096u + 200u);
  EXPECT_FALSE(std::filesystem::exists(file + ".2"));
  // The newest calls are the ones kept, each a whole line.
  std::ifstream in(file);
  std::string line, lastLine;
  while (std::getline(in, line)) {
    EXPECT_NO_THROW({ const nlohmann::json doc = nlohmann::json::parse(line); }) << line;
    lastLine = line;
  }
  EXPECT_NE(lastLine.find("3000"), std::string::npos) << lastLine;
}

}  // namespace
}  // namespace mischief
