#include <gtest/gtest.h>

#include <httplib.h>
#include <chrono>
#include <thread>

#include "AppRun.h"

namespace mischief::apptest {
namespace {

using nlohmann::json;

// A configuration server that takes its time: far longer than a headless run needs for the
// loader, so an answer let in as it comes would land at a different frame in every run.
class SlowConfigServer {
 public:
  SlowConfigServer(std::string body, std::chrono::milliseconds delay) : body_(std::move(body)) {
    server_.Get("/config.json", [this, delay](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(delay);
      res.set_content(body_, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SlowConfigServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config.json"; }

 private:
  std::string body_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

const json* First(const std::vector<json>& log, const std::string& ev) {
  for (const json& e : log)
    if (e["ev"] == ev) return &e;
  return nullptr;
}

bool Shows(const json& ui, const std::string& name) {
  for (const json& el : ui["elements"])
    if (el["name"] == name) return true;
  return false;
}

TEST(LiveServices, ASlowConfigurationLandsOnTheSameFrameEveryRunAndLevelOneUsesIt) {
  // Entry 3 of the shipped catalogue is a printer; the built-in order starts with entry 15.
  SlowConfigServer server(R"({"StageIndexList": "3", "RoomBtnFirstShow": 1})",
                          std::chrono::milliseconds(400));
  TempDir d;
  WriteFile(d / "s.jsonl",
            "{\"on\":\"consent\",\"do\":\"press\",\"ui\":\"ConsentOK\"}\n"
            "{\"on\":\"level_start\",\"do\":\"dump_ui\"}\n");
  auto run = [&](const std::string& log, std::vector<std::string> more) {
    std::filesystem::remove_all(d / "data");
    std::vector<std::string> args = {"--headless", "--seed",     "5",        "--seconds",
                                     "8",          "--data-dir", d / "data", "--config-url",
                                     server.Url(), "--log",      d / log};
    args.insert(args.end(), more.begin(), more.end());
    const Result r = RunGame(args);
    EXPECT_EQ(r.code, 0) << r.err;
    return ReadFile(d / log);
  };
  const std::string first = run("0.jsonl", {"--script", d / "s.jsonl"});
  for (int i = 1; i < 5; ++i)
    EXPECT_EQ(run(std::to_string(i) + ".jsonl", {"--script", d / "s.jsonl"}), first) << "run " << i;

  const std::vector<json> log = ReadLog(d / "0.jsonl");
  const json* applied = nullptr;
  for (const json& e : log)
    if (e["ev"] == "config" && e["what"] == "applied") applied = &e;
  ASSERT_NE(applied, nullptr);
  EXPECT_LT((*applied)["t"].get<double>(), 0.5);  // as on a phone: long before the loader ends
  const json* level = First(log, "level_start");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ((*level)["entry"], 3);
  EXPECT_EQ((*level)["kind"], "Printer");
  const json* ui = First(log, "ui");
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(Shows(*ui, "_goToTownBtn"));

  // Recorded, then replayed: the answer comes in on its recorded frame.
  const std::string recorded =
      run("rec.jsonl", {"--script", d / "s.jsonl", "--record", d / "input.jsonl"});
  EXPECT_NE(ReadFile(d / "input.jsonl").find("\"do\":\"answer\""), std::string::npos);
  EXPECT_EQ(run("replay.jsonl", {"--replay", d / "input.jsonl"}), recorded);
}

TEST(LiveServices, NothingLeavesTheDeviceBeforeConsent) {
  TempDir d;
  auto sends = [](const json& e) { return e["ev"] == "ad" || e["ev"] == "attribution"; };
  // The panel held: three seconds without an ad request, an ad or attribution.
  Result r = RunGame(
      {"--headless", "--seconds", "3", "--data-dir", d / "data", "--log", d / "held.jsonl"});
  ASSERT_EQ(r.code, 0) << r.err;
  std::vector<json> log = ReadLog(d / "held.jsonl");
  ASSERT_NE(First(log, "consent"), nullptr);
  for (const json& e : log) EXPECT_FALSE(sends(e)) << e.dump();

  // OK at 1 s: the ad SDK and attribution start on that frame, not before.
  WriteFile(d / "ok.jsonl", "{\"at\":1,\"do\":\"press\",\"ui\":\"ConsentOK\"}\n");
  r = RunGame({"--headless", "--seconds", "3", "--data-dir", d / "data", "--log", d / "ok.jsonl",
               "--script", d / "ok.jsonl"});
  ASSERT_EQ(r.code, 0) << r.err;
  log = ReadLog(d / "ok.jsonl");
  int64_t acceptedFrame = -1;
  int sent = 0;
  for (const json& e : log) {
    if (e["ev"] == "consent" && e["what"] == "accepted") acceptedFrame = e["f"];
    if (!sends(e)) continue;
    ++sent;
    EXPECT_GE(e["f"].get<int64_t>(), acceptedFrame) << e.dump();
    EXPECT_GE(acceptedFrame, 0) << e.dump();
  }
  const json* sdk = First(log, "ad");
  ASSERT_NE(sdk, nullptr);
  EXPECT_EQ((*sdk)["format"], "sdk");
  EXPECT_EQ((*sdk)["f"], acceptedFrame);
  EXPECT_GE(sent, 3);

  // The next start, consent given before: everything starts on the first frame, as ever.
  r = RunGame(
      {"--headless", "--seconds", "1", "--data-dir", d / "data", "--log", d / "next.jsonl"});
  ASSERT_EQ(r.code, 0) << r.err;
  log = ReadLog(d / "next.jsonl");
  EXPECT_EQ(First(log, "consent"), nullptr);
  ASSERT_NE(First(log, "attribution"), nullptr);
  EXPECT_EQ((*First(log, "attribution"))["f"], 1);
  EXPECT_EQ((*First(log, "ad"))["f"], 1);
}

}  // namespace
}  // namespace mischief::apptest
