#include "GameApp.h"

#include "GameSetup.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/fx/ParticleSimulation.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/store/DataDirectory.h"
#include "engine/time/Random.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/automation/EventLog.h"
#include "game/core/GameContent.h"
#include "game/core/KindRegistry.h"
#include "game/core/SceneServices.h"
#include "game/core/Scenes.h"
#include "game/core/Stores.h"
#include "game/services/AdNetworkStandIn.h"
#include "game/services/AnalyticsStandIn.h"
#include "game/services/AttributionManager.h"
#include "game/services/EventSender.h"
#include "game/services/ServiceKeys.h"

namespace mischief {
namespace {

constexpr double HEADLESS_DEFAULT_SECONDS = 600.0;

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
      throw ContentError{"--kind: unknown kind '" + options.kind + "'; valid kinds: " +
                         (valid.empty() ? "(none in this build)" : valid)};
    }
    std::erase_if(catalogue.stages, [&](const StageData& s) { return s._type != *kind; });
    if (catalogue.stages.empty())
      throw ContentError{"--kind: the catalogue has no entry of kind " + options.kind};
    // The stage order list indexes the whole catalogue; one kind plays its entries in turn.
    catalogue.debugStage.reset();
  }
  if (options.entry) {
    if (*options.entry >= static_cast<int>(catalogue.stages.size()))
      throw ContentError{"--entry: the catalogue has " + std::to_string(catalogue.stages.size()) +
                         " entries, no entry " + std::to_string(*options.entry)};
    catalogue.debugStage = catalogue.stages[static_cast<size_t>(*options.entry)];
  }
  GameContent::Set(std::move(catalogue));
}

void SetUpServices(const Options& options) {
  AdStandInSettings ads;
  ads.fillProbability = options.adFill;
  ads.showFailProbability = options.adShowFail;
  const std::string watch =
      !options.adWatch.empty() ? options.adWatch
                               : (options.headless || !options.screenshotFile.empty() ? "full"
                                                                                       : "manual");
  ads.viewer = AdStandInSettings::ParseViewer(watch).value_or(AdViewer::Full);
  if (options.seed) ads.seed = *options.seed;
  AdNetworkStandIn::SetDefaultSettings(ads);
  ServiceKeys::Current() = ServiceKeys::FromEnvironment();
  AnalyticsStandIn::Get().Configure({eng::DataDirectory(), "", 50, 10.0});
  SceneServices::Connect(options.configUrl);
}

void CreateSystems(eng::World& world) {
  world.System<eng::Input>();
  world.System<eng::EventSystem>();
  world.System<eng::UiSystem>();
  world.System<eng::TweenSystem>();
  world.System<eng::AnimationSystem>();
  world.System<eng::ParticleSimulation>();
  world.System<AdNetworkStandIn>();
}

}  // namespace

int RunGame(const Options& options) {
  // Where progress lives, the seed, the log: all before anything reads them.
  if (!options.dataDir.empty()) eng::SetDataDirectoryOverride(options.dataDir);
  Stores::Open(eng::DataDirectory());
  if (options.seed) eng::Random::Global().Seed(*options.seed);
  if (!options.logFile.empty() && !EventLog::Get().Open(options.logFile)) {
    std::fprintf(stderr, "mischief: --log: cannot write %s\n", options.logFile.c_str());
    return 2;
  }
  eng::LogSink previousSink = eng::SetLogSink([](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    LogEvent("log", {{"text", std::string(line)}});
  });

  RegisterKinds();
  try {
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
  eng::WindowOptions windowOptions;
  windowOptions.mode = screenshot           ? eng::WindowMode::Offscreen
                       : options.headless ? eng::WindowMode::Headless
                                          : eng::WindowMode::Windowed;
  eng::Window window;
  std::string error;
  if (!window.Open(windowOptions, &error)) {
    std::fprintf(stderr, "mischief: %s\n", error.c_str());
    return 1;
  }
  int code = 0;
  {
    eng::World world;
    const bool fixed = options.headless || screenshot;
    world.clock.mode = fixed ? eng::Clock::Mode::Fixed : eng::Clock::Mode::RealTime;
    CreateSystems(world);
    eng::Renderer renderer;
    if (window.hasGL() && !renderer.Init(&error)) {
      std::fprintf(stderr, "mischief: %s\n", error.c_str());
      return 1;
    }
    eng::Input& input = world.System<eng::Input>();
    window.onPointer = [&input](const eng::PointerEvent& e) { input.Inject(e); };
    window.onBackground = [](bool background) { SceneServices::OnApplicationPause(background); };
    world.OnSceneLoaded([](const std::string& name) { LogEvent("scene", {{"name", name}}); });

    RegisterGameScenes(world);
    world.LoadSceneNow(LOADER_SCENE);

    const double limit = options.seconds.value_or(
        screenshot ? options.screenshotAt : (options.headless ? HEADLESS_DEFAULT_SECONDS : 1e18));
    std::string endReason = "quit";
    if (fixed) {
      while (world.clock.Time() + 1e-9 < limit) world.Frame();
      endReason = "seconds";
      if (screenshot) {
        renderer.Render(world, &world.System<eng::UiSystem>().FrameBatch());
        renderer.Finish();
        if (!window.SaveScreenshot(options.screenshotFile)) {
          std::fprintf(stderr, "mischief: could not write %s\n", options.screenshotFile.c_str());
          code = 1;
        }
      }
    } else {
      auto last = std::chrono::steady_clock::now();
      while (window.PollEvents()) {
        const auto now = std::chrono::steady_clock::now();
        world.Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        renderer.Render(world, &world.System<eng::UiSystem>().FrameBatch());
        window.SwapBuffers();
        if (world.clock.Time() >= limit) {
          endReason = "seconds";
          break;
        }
      }
    }
    LogEvent("end", {{"reason", endReason}});
  }
  EventLog::Get().Close();
  eng::SetLogSink(std::move(previousSink));
  window.Close();
  return code;
}

}  // namespace mischief
