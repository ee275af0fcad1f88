#include "GameApp.h"

#include "GameModules.h"
#include "RenderTimes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/AutoRenderScale.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/store/DataDirectory.h"
#include "engine/time/Random.h"
#include "engine/ui/UiSystem.h"
#include "game/automation/AutomationSession.h"
#include "game/automation/EventLog.h"
#include "game/automation/InputScript.h"
#include "game/content/AppIcon.h"
#include "game/core/GameContent.h"
#include "game/core/GameSettings.h"
#include "game/core/GameSystems.h"
#include "game/core/KindRegistry.h"
#include "game/core/LoadSceneScript.h"
#include "game/core/SceneServices.h"
#include "game/core/Scenes.h"
#include "game/core/Stores.h"
#include "game/services/AdNetworkStandIn.h"
#include "game/services/AnalyticsStandIn.h"
#include "game/services/AttributionManager.h"
#include "game/services/EventSender.h"
#include "game/services/MainThreadDispatcher.h"
#include "game/services/ServiceKeys.h"

namespace mischief {
namespace {

constexpr double HEADLESS_DEFAULT_SECONDS = 600.0;
// What drawing a frame may take before the 3D picture is drawn smaller: a quarter of a 60 Hz
// frame, the rest left to the game and to the phone's battery.
constexpr double DRAW_BUDGET_MS = 4.0;

// Bad content or flags that only show once the catalogue is known.
struct ContentError {
  std::string message;
};

void ApplyContentFilters(const Options& options) {
  StageCatalogue catalogue = GameContent::Catalogue();
  if (!options.kind.empty()) {
    std::optional<StageType> kind = ParseStageType(options.kind);
    if (!kind || !KindRegistry::Exists(*kind)) {
      std::string valid;
      for (const KindModule& m : KindRegistry::All())
        valid += (valid.empty() ? "" : ", ") + std::string(StageTypeName(m.type));
      throw ContentError{"--kind: unknown kind '" + options.kind +
                         "'; valid kinds: " + (valid.empty() ? "(none in this build)" : valid)};
    }
    std::vector<StageData> kept;
    for (size_t i = 0; i < catalogue.stages.size(); ++i) {
      if (catalogue.stages[i]._type != *kind) continue;
      kept.push_back(catalogue.stages[i]);
      catalogue.entryNumbers.push_back(static_cast<int>(i));
    }
    catalogue.stages = std::move(kept);
    if (catalogue.stages.empty())
      throw ContentError{"--kind: the catalogue has no entry of kind " + options.kind};
    // The stage order list indexes the whole catalogue; one kind plays its entries in turn.
    catalogue.debugStage.reset();
  }
  if (options.entry) {
    if (*options.entry >= static_cast<int>(catalogue.stages.size()))
      throw ContentError{"--entry: the catalogue has " + std::to_string(catalogue.stages.size()) +
                         " entries, no entry " + std::to_string(*options.entry)};
    const size_t entry = static_cast<size_t>(*options.entry);
    catalogue.debugStage = catalogue.stages[entry];
    catalogue.debugStageEntry =
        catalogue.entryNumbers.empty() ? *options.entry : catalogue.entryNumbers[entry];
  }
  GameContent::Set(std::move(catalogue));
}

void SetUpServices(const Options& options) {
  AdStandInSettings ads;
  ads.fillProbability = options.adFill;
  ads.showFailProbability = options.adShowFail;
  const std::string watch =
      !options.adWatch.empty()
          ? options.adWatch
          : (options.headless || !options.screenshotFile.empty() ? "full" : "manual");
  ads.viewer = AdStandInSettings::ParseViewer(watch).value_or(AdViewer::Full);
  if (options.seed) ads.seed = *options.seed;
  AdNetworkStandIn::SetDefaultSettings(ads);
  ServiceKeys::Current() = ServiceKeys::FromEnvironment();
  AnalyticsStandIn::Get().Configure({eng::DataDirectory(), "", 50, 10.0});
  SceneServices::Connect(options.configUrl);
  SceneServices::UseGameTimeWallClock(options.headless || !options.screenshotFile.empty() ||
                                      !options.recordFile.empty() || !options.replayFile.empty());
}

}  // namespace

// The script or recording to play, read before anything starts so a bad one costs nothing.
std::optional<InputScript> LoadScript(const Options& options) {
  const std::string& path = !options.replayFile.empty() ? options.replayFile : options.scriptFile;
  if (path.empty()) return std::nullopt;
  InputScript script = LoadInputScript(path);
  std::string outDir = options.outDir;
  if (outDir.empty()) outDir = std::filesystem::path(path).parent_path().string();
  if (outDir.empty()) outDir = ".";
  ResolveOutputFiles(script, outDir, options.allowAnyPath && options.replayFile.empty());
  return script;
}

int RunGame(const Options& options) {
  std::optional<InputScript> script;
  try {
    script = LoadScript(options);
  } catch (const ScriptError& e) {
    std::fprintf(stderr, "mischief: %s: %s\n", options.replayFile.empty() ? "--script" : "--replay",
                 e.message.c_str());
    return 2;
  }

  // Where progress lives, the seed, the log: all before anything reads them.
  if (!options.dataDir.empty()) {
    if (std::optional<std::string> why = eng::UnusableDirectoryReason(options.dataDir)) {
      std::fprintf(stderr, "mischief: --data-dir: %s is not a usable directory: %s\n",
                   options.dataDir.c_str(), why->c_str());
      return 2;
    }
    eng::SetDataDirectoryOverride(options.dataDir);
  }
  if (options.seed) eng::Random::Global().Seed(*options.seed);
  if (!options.logFile.empty() && !EventLog::Get().Open(options.logFile)) {
    std::fprintf(stderr, "mischief: --log: cannot write %s\n", options.logFile.c_str());
    return 2;
  }
  eng::LogSink previousSink = eng::SetLogSink([](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    LogEvent("log", {{"text", std::string(line)}});
  });
  Stores::Open(eng::DataDirectory());
  // The disk's flushes off the frame: a level's clear would otherwise wait for them. Every
  // write handed over is finished before the run returns, however it ends.
  struct BackgroundWrites {
    BackgroundWrites() { Stores::WriteInBackground(true); }
    ~BackgroundWrites() { Stores::WriteInBackground(false); }
  } backgroundWrites;

  // Kinds load their own content (room layouts) as they register: bad files stop the start here.
  try {
    RegisterGameModules();
    GameContent::Load();
    ApplyContentFilters(options);
  } catch (const CatalogueError& e) {
    std::fprintf(stderr, "mischief: bad content: %s\n", e.what());
    return 2;
  } catch (const ContentError& e) {
    std::fprintf(stderr, "mischief: %s\n", e.message.c_str());
    return 2;
  }
  SetUpServices(options);

  const bool screenshot = !options.screenshotFile.empty();
  // Screenshots and timed drawing need a GL context even headless: SDL's offscreen driver gives
  // one.
  const bool offscreen =
      screenshot || options.renderTimes || (script && script->NeedsScreenshots());
  eng::WindowOptions windowOptions;
  windowOptions.mode = (options.headless || screenshot || options.renderTimes)
                           ? (offscreen ? eng::WindowMode::Offscreen : eng::WindowMode::Headless)
                           : eng::WindowMode::Windowed;
  if (options.width) {
    windowOptions.width = *options.width;
    windowOptions.height = *options.height;
    windowOptions.fitDisplay = false;
  }
  windowOptions.deviceInsets = {options.safeTop, options.safeBottom, options.safeLeft,
                                options.safeRight};
  windowOptions.icon = MakeAppIcon(64);
  eng::Window window;
  std::string error;
  if (!window.Open(windowOptions, &error)) {
    std::fprintf(stderr, "mischief: %s\n", error.c_str());
    return 1;
  }
  int code = 0;
  {
    eng::World world;
    const bool windowed = !options.headless && !screenshot && !options.renderTimes;
    // Recording or replaying in the window runs on the fixed step too, paced to real time, so a
    // session recorded there replays headless frame for frame.
    const bool recording = !options.recordFile.empty() || !options.replayFile.empty();
    const bool fixed = !windowed || recording;
    world.clock.mode = fixed ? eng::Clock::Mode::Fixed : eng::Clock::Mode::RealTime;
    // Sound: aloud in the window; other runs are silent unless their sound goes to a file.
    eng::AudioOptions audioOptions;
    audioOptions.enabled = windowed || !options.soundFile.empty();
    if (!options.soundFile.empty()) {
      setenv("SDL_AUDIODRIVER", "disk", 1);
      setenv("SDL_DISKAUDIOFILE", options.soundFile.c_str(), 1);
      setenv("SDL_DISKAUDIODELAY", "0", 1);  // as fast as the run goes, in step with it
      audioOptions.followClock = true;
    }
    eng::Audio::ConfigureShared(audioOptions);
    if (audioOptions.followClock && !eng::Audio::Shared().Open()) {
      std::fprintf(stderr, "mischief: --sound-file: cannot write %s\n", options.soundFile.c_str());
      return 2;
    }
    GameSettings::Apply();
    CreateGameSystems(world);
    // A run off the window goes faster than the wall clock: each frame waits for the outside
    // answers it expects, so they land on the same frame every time (a replay's own recorded
    // frames overrule this).
    MainThreadDispatcher::Of(world)->SetAnswerPacing(windowed ? AnswerPacing::AsTheyCome
                                                              : AnswerPacing::Awaited);
    eng::Renderer renderer;
    if (window.hasGL() && !renderer.Init(&error)) {
      std::fprintf(stderr, "mischief: %s\n", error.c_str());
      return 1;
    }
    renderer.SetEdgeFilter(options.edgeFilter);
    // The 3D picture's size follows the drawing times where frames are drawn to be seen or
    // timed, unless one is asked for; screenshots are taken at full size.
    std::optional<eng::AutoRenderScale> autoScale;
    if (options.renderScale)
      renderer.SetRenderScale(static_cast<float>(*options.renderScale));
    else if (windowed || options.renderTimes)
      autoScale.emplace(DRAW_BUDGET_MS);

    AutomationSession session(world);
    if (!options.recordFile.empty() && !session.StartRecording(options.recordFile)) {
      std::fprintf(stderr, "mischief: --record: cannot write %s\n", options.recordFile.c_str());
      return 2;
    }
    const bool scripted = script.has_value();
    if (script) session.SetScript(std::move(*script));
    if (options.autoplay) session.Autoplay().SetOn(true);
    if (options.autoplayLose > 0.0)
      session.Autoplay().SetLosing(options.autoplayLose, options.seed.value_or(1));

    RenderTimes renderTimes;
    int64_t framesDrawn = 0;
    auto render = [&] {
      renderer.Render(world, &world.System<eng::UiSystem>().FrameBatch());
      renderer.Finish();
    };
    auto renderFullSize = [&] {
      const float scale = renderer.renderScale();
      if (autoScale) renderer.SetRenderScale(1.0f);
      render();
      renderer.SetRenderScale(scale);
    };
    if (window.hasGL()) {
      session.screenshot = [&](const std::string& file, std::string* why) {
        renderFullSize();
        if (window.SaveScreenshot(file)) return true;
        *why = "cannot write the PNG";
        return false;
      };
    }
    window.onPointer = [&session](const eng::PointerEvent& e) { session.Inject(e); };
    window.onBackground = [&session](bool background) { session.SetBackground(background); };
    world.OnSceneLoaded([](const std::string& name) { LogEvent("scene", {{"name", name}}); });

    RegisterGameScenes(world);
    world.LoadSceneNow(LOADER_SCENE);

    // Headless runs end with their script, else after the default; a script still waiting then
    // (on an event that never came) stops at the default too.
    const double limit = options.seconds.value_or(
        screenshot ? options.screenshotAt : (windowed ? 1e18 : HEADLESS_DEFAULT_SECONDS));
    const bool endWithScript = !windowed && scripted && !options.seconds && !screenshot;
    // A run stuck in the background (a script that never comes back) still ends.
    const double sessionLimit = limit * 2.0 + 60.0;
    std::string endReason = "quit";
    bool shotTaken = false;
    auto last = std::chrono::steady_clock::now();
    eng::FramePacer pacer;
    for (;;) {
      if (screenshot && !shotTaken && world.clock.Time() + 1e-9 >= options.screenshotAt) {
        shotTaken = true;
        renderFullSize();
        if (!window.SaveScreenshot(options.screenshotFile)) {
          std::fprintf(stderr, "mischief: could not write %s\n", options.screenshotFile.c_str());
          code = 1;
        }
      }
      if (world.clock.Time() + 1e-9 >= limit || session.SessionTime() >= sessionLimit) {
        endReason = "seconds";
        break;
      }
      if (endWithScript && session.ScriptDone()) {
        endReason = "script";
        break;
      }
      if (windowed && !window.PollEvents()) break;
      session.BeforeFrame();
      if (session.QuitRequested()) {
        endReason = session.QuitReason();
        break;
      }
      double realSeconds = 0.0;
      if (windowed) {
        // A fixed-step run (recording, replay) is paced to its step; a free one to the target
        // rate, so a still screen does not spin the cores where vsync does not hold the loop.
        pacer.SetRate(fixed ? 1.0 / world.clock.fixedFrameTime : TargetFrameRate());
        pacer.Wait();
        const auto now = std::chrono::steady_clock::now();
        realSeconds = std::chrono::duration<double>(now - last).count();
        last = now;
      }
      world.Frame(realSeconds);
      Stores::Deliver(/*waitForWrites=*/fixed);
      session.AfterFrame(realSeconds);
      eng::Audio& audio = eng::Audio::Shared();
      audio.SetPaused(world.clock.Paused());
      audio.SetClock(world.clock.UnscaledTime());
      // Once the loading screen shows, not before the first frame nor in the middle of a level;
      // before a frame's drawing, which covers the few pixels it touches.
      if ((windowed || options.renderTimes) && window.hasGL() && framesDrawn > 0) renderer.WarmUp();
      if (options.renderTimes && window.hasGL()) {
        const double ms = renderTimes.Measure(render, renderer.stats(), renderer.renderScale());
        if (autoScale) renderer.SetRenderScale(autoScale->Note(ms));
        ++framesDrawn;
      }
      if (windowed) {
        if (autoScale && window.hasGL()) {
          // Timed to the end of the drawing, not of the swap, which may wait for the display.
          const auto start = std::chrono::steady_clock::now();
          render();
          renderer.SetRenderScale(autoScale->Note(
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count()));
        } else {
          renderer.Render(world, &world.System<eng::UiSystem>().FrameBatch());
        }
        window.SwapBuffers();
        ++framesDrawn;
      }
    }
    if (options.renderTimes) std::printf("%s\n", renderTimes.Summary().c_str());
    if (!session.Finish(endReason)) {
      std::fprintf(stderr, "mischief: --record: could not write %s\n", options.recordFile.c_str());
      code = 2;
    }
    // A last try for what the disk refused; a run that ends with progress unsaved says so.
    if (!Stores::Flush()) {
      std::fprintf(stderr, "mischief: progress could not be saved in %s\n",
                   eng::DataDirectory().c_str());
      if (code == 0) code = 1;
    }
    LogEvent("end", {{"reason", endReason}});
    // The device closes now, before the window: a closed window ends the process at once.
    eng::Audio::ConfigureShared(eng::AudioOptions{.enabled = false});
  }
  EventLog::Get().Close();
  eng::SetLogSink(std::move(previousSink));
  window.Close();
  return code;
}

}  // namespace mischief
