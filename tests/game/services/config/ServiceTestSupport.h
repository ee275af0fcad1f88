#pragma once
#include <stdlib.h>

#include <httplib.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Log.h"

namespace mischief::testing_support {

// Collects diagnostic lines for the life of the object.
class LogCapture {
 public:
  LogCapture() {
    previous_ = eng::SetLogSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~LogCapture() { eng::SetLogSink(previous_); }
  int CountContaining(std::string_view part) const {
    int n = 0;
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }
  std::vector<std::string> lines;

 private:
  eng::LogSink previous_;
};

// A fresh directory under the system's temporary directory, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mischief-h9-XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string File(const std::string& name) const { return path + "/" + name; }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary) << text;
  }
  std::string path;
};

// An HTTP server on 127.0.0.1 at a free port, answering GET /config.json with what the test set,
// and /hop<n> with a chain of redirects to it.
// With hold set, an answer waits until Release() (or 10 s, so a broken test cannot hang).
class LocalServer {
 public:
  LocalServer() {
    server_.Get("/config.json", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        if (hold) released_.wait_for(lock, std::chrono::seconds(10), [this] { return !hold; });
      }
      res.status = status;
      for (auto& [k, v] : headers) res.set_header(k, v);
      res.set_content(body, "application/json");
    });
    // /hop<n> redirects to /hop<n-1>, /hop0 to redirectTo: n + 1 redirects before the document.
    server_.Get(R"(/hop(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
      const int n = std::stoi(req.matches[1]);
      res.status = 302;
      res.set_header("Location", n > 0 ? "/hop" + std::to_string(n - 1) : redirectTo);
    });
    port = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    Release();
    server_.stop();
    thread_.join();
  }
  std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port); }
  std::string Url() const { return Origin() + "/config.json"; }
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      hold = false;
    }
    released_.notify_all();
  }

  // Set before the fetch starts.
  int status = 200;
  std::string body = "{}";
  std::vector<std::pair<std::string, std::string>> headers;
  bool hold = false;
  std::string redirectTo = "/config.json";
  std::atomic<int> hits{0};
  int port = 0;

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
};

// Local times are printed in UTC for the whole test program, so texts are fixed.
inline void UseUtc() {
  setenv("TZ", "UTC", 1);
  tzset();
}

// 2030-01-01 00:00:00 UTC.
inline std::chrono::system_clock::time_point FixedWallTime() {
  return std::chrono::system_clock::from_time_t(1893456000);
}

}  // namespace mischief::testing_support
