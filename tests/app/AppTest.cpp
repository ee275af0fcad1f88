/*
 * Runs the built game from start to end as a child process and judges it by exit code, output,
 * event log and pictures. Each test has its own TempDir for save data, scripts and logs, so no
 * progress passes from one test to another. Scripts are lines of JSON that play the part of a
 * user, and the log shows what came of them. Exit code 0 stands for a completed run, 1 for
 * progress that could not be saved, and 2 for arguments or content refused at the start.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <functional>

#include "AppRun.h"
#include "engine/render/PixelImage.h"

namespace mischief::apptest {
namespace {

// GL through Mesa leaks a little at exit; only runs that render need this.
constexpr const char* GL_ENV = "ASAN_OPTIONS=detect_leaks=0";
// A first start asks for consent before the loader goes on; a finger accepts it.
const std::string ACCEPT_CONSENT = "{\"on\":\"consent\",\"do\":\"press\",\"ui\":\"ConsentOK\"}\n";

TEST(App, HeadlessRunLogsTheLoaderLevelOneAndTheEnd) {
  TempDir d;
  WriteFile(d / "consent.jsonl", ACCEPT_CONSENT);
  const Result r = RunGame({"--headless", "--seconds", "8", "--seed", "3", "--data-dir", d / "data",
                            "--log", d / "log.jsonl", "--script", d / "consent.jsonl"});
  // Stops the test at once with the game's own error text, since the checks below would only
  // repeat the failure.
  ASSERT_EQ(r.code, 0) << r.err;
  const auto log = ReadLog(d / "log.jsonl");
  // The run must log at least the loader scene, the game scene, a level start and the end; front()
  // and back() also need a log that is not empty.
  ASSERT_GE(log.size(), 4u);
  double lastT = 0;
  int64_t lastF = 0;
  for (const auto& e : log) {
    // Time and frame may repeat, since several events can fall in one frame, but they must not go
    // back.
    ASSERT_TRUE(e.contains("t") && e.contains("f") && e.contains("ev")) << e.dump();
    EXPECT_GE(e["t"].get<double>(), lastT);
    EXPECT_GE(e["f"].get<int64_t>(), lastF);
    lastT = e["t"].get<double>();
    lastF = e["f"].get<int64_t>();
  }
  EXPECT_EQ(log.front()["ev"], "scene");
  EXPECT_EQ(log.front()["name"], "LoaderScene");
  EXPECT_EQ(log.front()["t"], 0.0);
  // Returns the first event of a kind, or null when there is none. For "scene" it passes over the
  // loader's event and takes GameScene's. The pointer leads into log, which outlives it.
  auto find = [&](const std::string& ev) -> const nlohmann::json* {
    for (const auto& e : log)
      if (e["ev"] == ev && (ev != "scene" || e["name"] == "GameScene")) return &e;
    return nullptr;
  };
  const nlohmann::json* game = find("scene");
  ASSERT_NE(game, nullptr);
  // At 60 frames a second the tolerance of 0.05 s is three frames.
  EXPECT_NEAR((*game)["t"].get<double>(), 5.7, 0.05);
  const nlohmann::json* level = find("level_start");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ((*level)["level"], 1);
  EXPECT_TRUE(level->contains("entry") && level->contains("kind"));
  EXPECT_GE((*level)["t"].get<double>(), (*game)["t"].get<double>());
  EXPECT_EQ(log.back()["ev"], "end");
  EXPECT_EQ(log.back()["reason"], "seconds");
  EXPECT_EQ(log.back()["t"], 8.0);
}

TEST(App, HeadlessRunsEndWithTheirScriptElseAfterTenMinutes) {
  TempDir d;
  // None of these scripts accepts the consent: the rules for ending a run are checked whatever
  // scene it has reached.
  WriteFile(d / "short.jsonl", "{\"at\":2,\"do\":\"dump_ui\"}\n");
  // The step at 50 s lies after the quit, so an end at 1 s shows that quitting drops the rest of
  // the script.
  WriteFile(d / "quit.jsonl", "{\"at\":1,\"do\":\"quit\"}\n{\"at\":50,\"do\":\"dump_ui\"}\n");
  struct Case {
    std::vector<std::string> args;
    std::string reason;
    double t;
  };
  // Times in the log have three decimals. The short script's last step is at 2 s, frame 120; one
  // more frame gives 121 / 60 = 2.01667, written as 2.017, which is why a tolerance of 1e-6 is
  // enough. A --seconds value longer than the script wins over the script's end.
  const std::vector<Case> cases = {
      {{}, "seconds", 600.0},
      {{"--script", d / "short.jsonl"}, "script", 2.017},  // its input gets one more frame
      {{"--script", d / "short.jsonl", "--seconds", "3"}, "seconds", 3.0},
      {{"--script", d / "quit.jsonl"}, "quit", 1.0},
  };
  for (const Case& c : cases) {
    // "--log -" sends the events to standard output, where RunGame collects them in r.out.
    std::vector<std::string> args = {"--headless", "--data-dir", d / "data", "--log", "-"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = RunGame(args);
    ASSERT_EQ(r.code, 0) << r.err;
    // The end event is the last line, so the last opening brace starts it; this holds as long as
    // that event has no nested object.
    const nlohmann::json end = nlohmann::json::parse(r.out.substr(r.out.rfind('{')));
    EXPECT_EQ(end["ev"], "end");
    EXPECT_EQ(end["reason"], c.reason) << c.args.size();
    EXPECT_NEAR(end["t"].get<double>(), c.t, 1e-6) << c.reason;
  }
}

TEST(App, ScriptStepsWriteUiAndErrorEvents) {
  TempDir d;
  // The steps wait until 6 s because GameScene appears at about 5.7 s and _SkipBtn belongs to it.
  // The press on NotThere must log an error and let the run go on, so the exit code is still 0.
  WriteFile(d / "s.jsonl", ACCEPT_CONSENT +
                               "{\"at\":6,\"do\":\"dump_ui\"}\n"
                               "{\"at\":6,\"do\":\"press\",\"ui\":\"NotThere\"}\n"
                               "{\"at\":6,\"do\":\"press\",\"ui\":\"_SkipBtn\"}\n");
  const Result r = RunGame({"--headless", "--data-dir", d / "data", "--log", d / "log.jsonl",
                            "--script", d / "s.jsonl", "--seconds", "7"});
  ASSERT_EQ(r.code, 0) << r.err;
  int ui = 0, errors = 0, cleared = 0;
  for (const auto& e : ReadLog(d / "log.jsonl")) {
    if (e["ev"] == "ui") {
      ++ui;
      bool skip = false;
      // One match among the elements is enough, so the results are joined with "or".
      for (const auto& el : e["elements"]) skip |= el["name"] == "_SkipBtn";
      EXPECT_TRUE(skip);
    }
    if (e["ev"] == "error") {
      ++errors;
      EXPECT_EQ(e["text"], "press: no visible UI element named 'NotThere'");
    }
    // The comparison adds 0 or 1. Autoplay is off here, so the one cleared level comes from the
    // press on _SkipBtn.
    cleared += e["ev"] == "cleared";
  }
  EXPECT_EQ(ui, 1);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(cleared, 1);
}

// With the save file's place blocked, every write fails: the player is told, the log says so
// once and marks what was not stored, and the run ends with code 1 instead of passing as saved.
TEST(App, FailedSavesAreReportedShownAndEndTheRunWithOne) {
  TempDir d;
  // A directory under the temporary file's name cannot be opened as a file, so each save fails
  // before save.json is touched.
  std::filesystem::create_directories(d / "data/save.json.tmp");
  // The dump comes one second before the end, when autoplay has had time to clear a level and the
  // notice is on screen.
  WriteFile(d / "s.jsonl", "{\"at\":30,\"do\":\"dump_ui\"}\n");
  const Result r = RunGame({"--headless", "--autoplay", "--seconds", "31", "--data-dir", d / "data",
                            "--log", d / "log.jsonl", "--script", d / "s.jsonl"});
  // An EXPECT, so that the log is still examined when the code is wrong.
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_NE(r.err.find("mischief: progress could not be saved in " + d / "data"), std::string::npos)
      << r.err;
  int errors = 0, cleared = 0, coins = 0;
  bool notice = false;
  for (const auto& e : ReadLog(d / "log.jsonl")) {
    if (e["ev"] == "error") {
      ++errors;
      EXPECT_NE(e["text"].get<std::string>().find("Progress could not be saved"),
                std::string::npos);
    }
    if (e["ev"] == "cleared" || e["ev"] == "coins") {
      (e["ev"] == "cleared" ? cleared : coins) += 1;
      EXPECT_EQ(e["stored"], false) << e.dump();
    }
    if (e["ev"] == "ui")
      for (const auto& el : e["elements"]) notice |= el["text"] == "Progress could not be saved";
  }
  // Several saves fail in this run, yet the error is logged once, while the cleared and coins
  // events each carry their own stored flag.
  EXPECT_EQ(errors, 1);
  EXPECT_GE(cleared, 1);
  EXPECT_GE(coins, 1);
  EXPECT_TRUE(notice);
  // Nothing blocks settings.json itself, so its absence shows that the game holds it back when the
  // save fails.
  EXPECT_FALSE(std::filesystem::exists(d / "data/settings.json"))
      << "a count without its pay reached the disk";
}

// Killed at any moment, the event log holds whole lines only, up to the last event written.
TEST(App, AKilledRunLeavesAWholeLineLog) {
  TempDir d;
  // Far more game time than can pass before the kill, so the run cannot end by itself first.
  const pid_t pid = StartGame({"--headless", "--autoplay", "--seconds", "100000", "--data-dir",
                               d / "data", "--log", d / "log.jsonl"});
  ASSERT_GT(pid, 0);
  // Looks every 2 ms, at most 2000 times, so the sleeps add up to about 4 s at most before the
  // size check below fails.
  for (int i = 0; i < 2000 && ReadFile(d / "log.jsonl").size() < 3000; ++i) usleep(2000);
  // SIGKILL cannot be caught, so the game has no chance to flush: what the file holds was written
  // before.
  kill(pid, SIGKILL);
  int status = 0;
  // Reaps the child and makes sure it has stopped writing before the log is read.
  waitpid(pid, &status, 0);
  const std::string log = ReadFile(d / "log.jsonl");
  ASSERT_GE(log.size(), 3000u) << "the log is written as events happen";
  EXPECT_EQ(log.back(), '\n');
  std::istringstream in(log);
  // accept only tests the syntax and does not throw, so each broken line is printed and the loop
  // goes on.
  for (std::string line; std::getline(in, line);) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

// A session recorded once and replayed in a fresh data directory gives the same log, byte for
// byte: scripted input of every kind, the autoplay player's taps, the background, ads.
TEST(App, ReplayOfARecordedSessionReproducesItsLogExactly) {
  TempDir d;
  WriteFile(d / "s.jsonl",
            "{\"at\":1,\"do\":\"autoplay\",\"on\":true}\n"
            "{\"at\":6,\"do\":\"dump_ui\"}\n"
            "{\"at\":6.2,\"do\":\"tap\",\"x\":300,\"y\":1200}\n"
            "{\"at\":6.5,\"do\":\"drag\",\"path\":[[100,1500],[900,1500],[900,400]],"
            "\"duration\":0.4}\n"
            "{\"at\":7,\"do\":\"press\",\"ui\":\"Missing\"}\n"
            "{\"at\":7.1,\"do\":\"press\",\"ui\":\"_SkipBtn\"}\n"
            "{\"on\":\"level_start\",\"do\":\"background\"}\n"
            "{\"on\":\"level_start\",\"delay\":1.5,\"do\":\"foreground\"}\n"
            "{\"at\":12,\"do\":\"down\",\"x\":500,\"y\":900,\"id\":1}\n"
            "{\"at\":12.5,\"do\":\"up\",\"x\":520,\"y\":950,\"id\":1}\n");
  // Only the recording run is given --seconds. The replay has to take its end from the recording,
  // because the end event with its reason and time is part of the compared log.
  const std::vector<std::string> common = {"--headless", "--seed", "11", "--seconds", "30"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = common;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  // The press on "Missing" in the script is deliberate: it puts an error event into the log, so
  // that errors are replayed too.
  Result r = RunGame(with({"--data-dir", d / "a", "--log", d / "a.jsonl", "--script", d / "s.jsonl",
                           "--record", d / "rec.jsonl"}));
  ASSERT_EQ(r.code, 0) << r.err;
  // Same seed but a new data directory: progress left by the first run would change what the
  // replay starts from.
  r = RunGame({"--headless", "--seed", "11", "--data-dir", d / "b", "--log", d / "b.jsonl",
               "--replay", d / "rec.jsonl"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string original = ReadFile(d / "a.jsonl");
  // Two empty or nearly empty logs would also be equal, so the size and the two kinds of event are
  // checked first.
  EXPECT_GT(original.size(), 1000u);
  EXPECT_NE(original.find("\"ev\":\"error\""), std::string::npos);
  EXPECT_NE(original.find("\"ev\":\"ui\""), std::string::npos);
  EXPECT_EQ(original, ReadFile(d / "b.jsonl"));

  // The autoplay flag alone, recorded and replayed.
  r = RunGame(with(
      {"--data-dir", d / "c", "--log", d / "c.jsonl", "--autoplay", "--record", d / "auto.jsonl"}));
  ASSERT_EQ(r.code, 0) << r.err;
  // --autoplay is left out on purpose; the recording alone must bring it back.
  r = RunGame({"--headless", "--seed", "11", "--data-dir", d / "e", "--log", d / "e.jsonl",
               "--replay", d / "auto.jsonl"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ReadFile(d / "c.jsonl"), ReadFile(d / "e.jsonl"));
}

TEST(App, BadArgumentsAndScriptsNameTheFlagFileAndLineAndExitWithTwo) {
  TempDir d;
  WriteFile(d / "bad.jsonl",
            "{\"at\":1,\"do\":\"dump_ui\"}\n{\"at\":2,\"do\":\"tap\",\"x\":\"a\",\"y\":1}\n");
  // The closing brace is missing, which makes this a JSON error and not a field error.
  WriteFile(d / "notjson.jsonl", "{\"at\":1,\"do\":\"quit\"\n");
  // The path goes into a, back out, then one level above the output folder, so looking for a
  // leading ".." would not find it.
  WriteFile(d / "up.jsonl", "{\"at\":1,\"do\":\"screenshot\",\"file\":\"a/../../x.png\"}\n");
  // Refused from a script and from a replay alike. --allow-any-path lifts this for a script only,
  // so joining it with --replay is an error of its own.
  WriteFile(d / "abs.jsonl", "{\"at\":1,\"do\":\"screenshot\",\"file\":\"/tmp/x.png\"}\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each message is searched for within stderr, so a case can give just the part that matters, and
  // the wording around it is free to change.
  const std::vector<Case> cases = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--seconds", "soon"}, "--seconds: expected a number"},
      {{"--seed"}, "--seed: missing value"},
      {{"--ad-watch", "half"}, "--ad-watch: expected full, skip or manual"},
      {{"--script", d / "none.jsonl"}, "--script: " + d / "none.jsonl" + ": cannot read the file"},
      {{"--script", d.path}, "--script: " + d.path + ": cannot read the file"},
      {{"--replay", d / "up.jsonl"},
       "--replay: " + d / "up.jsonl" + ":1: field 'file': a path out of the output folder"},
      {{"--replay", d / "abs.jsonl"}, ":1: field 'file': an absolute path is not allowed"},
      {{"--script", d / "abs.jsonl"}, ":1: field 'file': an absolute path is not allowed"},
      {{"--replay", d / "abs.jsonl", "--allow-any-path"},
       "--allow-any-path: only for a hand-written --script"},
      {{"--script", d / "bad.jsonl"}, "--script: " + d / "bad.jsonl" + ":2: field 'x': expected"},
      {{"--replay", d / "notjson.jsonl"},
       "--replay: " + d / "notjson.jsonl" + ":1: not valid JSON"},
      {{"--script", d / "bad.jsonl", "--replay", d / "bad.jsonl"}, "cannot be used together"},
      {{"--record", d / "no/such/dir/r.jsonl"}, "--record: cannot write"},
      {{"--log", d / "no/such/dir/l.jsonl"}, "--log: cannot write"},
      {{"--kind", "NoSuchKind"}, "--kind: unknown kind 'NoSuchKind'; valid kinds:"},
      {{"--data-dir", d / "bad.jsonl"},
       "--data-dir: " + d / "bad.jsonl" + " is not a usable directory: it is not a directory"},
  };
  for (const Case& c : cases) {
    // The case's options follow the common ones, so "--seconds soon" and the --data-dir case
    // repeat a flag already given. The later value has to be noticed for these cases to pass.
    std::vector<std::string> args = {"--headless", "--seconds", "1", "--data-dir", d / "data"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = RunGame(args);
    EXPECT_EQ(r.code, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos)
        << "wanted: " << c.message << "\ngot: " << r.err;
  }
}

// Content that is missing or broken stops the start with the file and field named, exit 2: the
// game never starts with levels that cannot end or with a stand-in room.
TEST(App, MissingOrBrokenContentStopsTheStartNamingTheFileAndField) {
  TempDir d;
  namespace fs = std::filesystem;
  // Swaps the first match in a copied asset. The text must be there, so that a change in the
  // shipped assets shows up as a failure here and not as a run with nothing damaged. The ASSERT
  // leaves only this lambda.
  auto replace = [](const std::string& file, const std::string& from, const std::string& to) {
    std::string text = ReadFile(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    WriteFile(file, text.replace(at, from.size(), to));
  };
  struct Case {
    const char* name;
    std::function<void(const std::string& assets)> damage;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no rooms folder", [](const std::string& a) { fs::remove_all(a + "/exitfromroom"); },
       "/exitfromroom: cannot be listed"},
      {"a room replaced by a directory",
       [](const std::string& a) {
         fs::remove(a + "/exitfromroom/room03.json");
         fs::create_directory(a + "/exitfromroom/room03.json");
       },
       "/exitfromroom/room03.json: cannot be read"},
      {"an entry naming a missing room",
       [&](const std::string& a) {
         // Entry 5 is the one that names room02, and there is no room09, so the message must give
         // the entry, the field and the missing layout.
         replace(a + "/catalogue.json", "\"exitfromroom/room02\"", "\"exitfromroom/room09\"");
       },
       "/catalogue.json: entry 5: field level: no layout \"exitfromroom/room09\""},
      {"a number JSON cannot hold in the catalogue",
       [&](const std::string& a) {
         // A double ends near 1.8e308, so 1e400 is correct JSON syntax with a value that cannot be
         // held. The room case below puts the same number at the head of the file's first array.
         replace(a + "/catalogue.json", "\"TargetIndex\": 0", "\"TargetIndex\": 1e400");
       },
       "/catalogue.json: a number out of range"},
      {"a number JSON cannot hold in a room",
       [&](const std::string& a) { replace(a + "/exitfromroom/room01.json", "[", "[1e400, "); },
       "/exitfromroom/room01.json: a number out of range"},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string assets = d / "assets";
    // Each case damages a fresh copy, so the faults do not add up and the source tree stays as it
    // is.
    fs::remove_all(assets);
    fs::copy(std::string(MISCHIEF_SOURCE_DIR) + "/assets", assets, fs::copy_options::recursive);
    c.damage(assets);
    // The variable points this one run at the damaged copy; the path is quoted because it becomes
    // part of a shell command.
    const Result r = RunGame({"--headless", "--seconds", "1", "--data-dir", d / "data"},
                             "MISCHIEF_ASSETS=" + Quote(assets));
    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_NE(r.err.find("mischief: bad content: " + assets), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(App, ScreenshotsRenderHeadlessFromTheFlagAndFromAScriptStep) {
  TempDir d;
  // A step's file lands beside the script, or in --out-dir; an absolute one only when asked for.
  WriteFile(d / "s.jsonl",
            "{\"at\":6,\"do\":\"screenshot\",\"file\":\"step.png\"}\n"
            "{\"at\":6,\"do\":\"screenshot\",\"file\":\"no/dir/x.png\"}\n"
            "{\"at\":6,\"do\":\"screenshot\",\"file\":\"" +
                d / "abs.png" + "\"}\n");
  // There is no --seconds, so the run ends with its script, just after the steps at 6 s.
  Result r = RunGame({"--headless", "--data-dir", d / "data", "--log", d / "log.jsonl", "--script",
                      d / "s.jsonl", "--allow-any-path"},
                     GL_ENV);
  // One of the three pictures cannot be written because its folder does not exist. That is logged
  // as an error, and the exit code stays 0.
  ASSERT_EQ(r.code, 0) << r.err;
  // A PNG file starts with one non-text byte followed by the letters PNG, hence characters 1 to 3.
  // A missing file reads as empty, and substr then throws, which fails the test as well.
  EXPECT_EQ(ReadFile(d / "step.png").substr(1, 3), "PNG");
  EXPECT_EQ(ReadFile(d / "abs.png").substr(1, 3), "PNG");
  const std::string log = ReadFile(d / "log.jsonl");
  EXPECT_NE(log.find("\"text\":\"screenshot: could not write " + d / "no/dir/x.png"),
            std::string::npos);
  // The folder is made beforehand, and one.png must land in it instead of beside the script.
  std::filesystem::create_directories(d / "out");
  WriteFile(d / "one.jsonl", "{\"at\":6,\"do\":\"screenshot\",\"file\":\"one.png\"}\n");
  r = RunGame(
      {"--headless", "--data-dir", d / "data", "--script", d / "one.jsonl", "--out-dir", d / "out"},
      GL_ENV);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ReadFile(d / "out/one.png").substr(1, 3), "PNG");

  // No script and no --headless here: --screenshot takes its picture at the time given by --at,
  // and the run then ends by itself.
  r = RunGame({"--data-dir", d / "data", "--screenshot", d / "at.png", "--at", "7"}, GL_ENV);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ReadFile(d / "at.png").substr(1, 3), "PNG");
}

// A rewarded card counts down and offers its close button after 3 s while the game under it is
// paused, and the pictures show it: the skip is pressed and shots taken 1, 3.5 and 8.5 s later.
TEST(App, AdCardScreenshotsCountDownAndShowTheCloseButton) {
  TempDir d;
  // The pictures land beside the script.
  WriteFile(d / "s.jsonl",
            ACCEPT_CONSENT + "{\"at\":8,\"do\":\"press\",\"ui\":\"_SkipBtn\"}\n" +
                "{\"at\":8,\"delay\":1,\"do\":\"screenshot\",\"file\":\"1.png\"}\n" +
                "{\"at\":8,\"delay\":2.5,\"do\":\"screenshot\",\"file\":\"3.5.png\"}\n" +
                "{\"at\":8,\"delay\":5,\"do\":\"screenshot\",\"file\":\"8.5.png\"}\n");
  // Each delay counts from the step before it: 1, then 1 + 2.5 = 3.5, then 3.5 + 5 = 8.5 s after
  // the press, as the file names say. With "manual" and no step that closes the card, it is still
  // up in the last picture.
  const Result r = RunGame(
      {"--headless", "--ad-watch", "manual", "--data-dir", d / "data", "--script", d / "s.jsonl"},
      GL_ENV);
  ASSERT_EQ(r.code, 0) << r.err;
  eng::PixelImage shot[3];
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(eng::LoadPng(d / (i == 0 ? "1.png" : i == 1 ? "3.5.png" : "8.5.png"), shot[i]));
  // Pixels that changed between two shots within a box (x, y, w, h) of the 540x960 picture.
  auto changed = [&](int a, int b, int x0, int y0, int w, int h) {
    // A pixel counts once, as soon as one of its three channels differs by more than 40; smaller
    // differences are ignored. The break leaves only the channel loop.
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        for (int c = 0; c < 3; ++c)
          if (std::abs(shot[a].Pixel(x, y)[c] - shot[b].Pixel(x, y)[c]) > 40) {
            ++n;
            break;
          }
    return n;
  };
  // The first box ends at x = 430 + 110 = 540, the right edge of the picture. It holds 12100
  // pixels and the countdown box 24000, so the limits of 300 and 100 ask for only a small part to
  // change.
  const int closeCorner[] = {430, 0, 110, 110}, countdown[] = {170, 390, 200, 120};
  EXPECT_GT(changed(0, 1, closeCorner[0], closeCorner[1], closeCorner[2], closeCorner[3]), 300)
      << "the close button appears";
  // Both shots come after the 3 s mark, so nothing in the corner may change; a game still moving
  // under the card could show up here.
  EXPECT_EQ(changed(1, 2, closeCorner[0], closeCorner[1], closeCorner[2], closeCorner[3]), 0)
      << "and stays";
  EXPECT_GT(changed(0, 1, countdown[0], countdown[1], countdown[2], countdown[3]), 100)
      << "the count goes down";
  // The count goes on after the close button has appeared.
  EXPECT_GT(changed(1, 2, countdown[0], countdown[1], countdown[2], countdown[3]), 100);
}

// Every frame of two seconds is drawn and timed: 120 frames on the fixed step, with triangles.
TEST(App, RenderTimesDrawEveryFrameOffscreen) {
  TempDir d;
  const Result r =
      RunGame({"--render-times", "--seconds", "2", "--autoplay", "--data-dir", d / "data"}, GL_ENV);
  ASSERT_EQ(r.code, 0) << r.err;
  // The measured times depend on the machine, so the text is compared only up to the first number
  // that varies.
  EXPECT_NE(r.out.find("render times: 120 frames, median "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("; triangles: median "), std::string::npos) << r.out;
}

TEST(App, TheLogNamesTheShippedCatalogueEntryWhateverNarrowedIt) {
  TempDir d;
  WriteFile(d / "consent.jsonl", ACCEPT_CONSENT);
  // The logged entry is the place in the full catalogue, not in the narrowed list. With --kind
  // Printer the list holds entries 3 and 9 at places 0 and 1, so adding --entry 1 picks entry 9,
  // while --entry 3 alone counts in the full catalogue.
  struct Case {
    std::vector<std::string> args;
    int entry;
    const char* kind;
  };
  // The shipped catalogue holds printers at entries 3 and 9.
  const std::vector<Case> cases = {
      {{"--entry", "3"}, 3, "Printer"},
      {{"--kind", "Printer"}, 3, "Printer"},
      {{"--kind", "Printer", "--entry", "1"}, 9, "Printer"},
  };
  for (const Case& c : cases) {
    // Progress kept from the case before could start a different level, so each run begins as a
    // first start, consent included.
    std::filesystem::remove_all(d / "data");
    // GameScene appears near 5.7 s, so 6.5 s leaves time for the first level to start.
    std::vector<std::string> args = {"--headless",    "--seconds", "6.5",
                                     "--data-dir",    d / "data",  "--log",
                                     d / "log.jsonl", "--script",  d / "consent.jsonl"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = RunGame(args);
    ASSERT_EQ(r.code, 0) << r.err;
    bool found = false;
    for (const auto& e : ReadLog(d / "log.jsonl")) {
      // Only the first level start is judged. Without the found flag, a log with no such event
      // would pass unnoticed.
      if (e["ev"] != "level_start") continue;
      found = true;
      EXPECT_EQ(e["entry"], c.entry) << c.args.back();
      EXPECT_EQ(e["kind"], c.kind) << c.args.back();
      break;
    }
    EXPECT_TRUE(found) << c.args.back();
  }
}

}  // namespace
}  // namespace mischief::apptest
