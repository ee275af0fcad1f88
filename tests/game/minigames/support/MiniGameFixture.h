#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/fx/ParticleSimulation.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/EventLog.h"
#include "game/core/GameContent.h"
#include "game/core/GameSystems.h"
#include "game/core/KindRegistry.h"
#include "game/core/LoopManager.h"
#include "game/core/Scenes.h"
#include "game/core/StageCatalogue.h"
#include "game/core/Stores.h"
#include "game/services/AdInProgressFlag.h"
#include "game/services/AdNetworkStandIn.h"
#include "game/services/AnalyticsStandIn.h"
#include "game/services/EventSender.h"
#include "game/services/RemoteConfigDataStore.h"

namespace mischief::testing {

// A finger for tests and bots: pointer events injected into the world's input, in window
// pixels, delivered on the next frame like a real touch.
class InjectedFinger final : public AutoplayFinger {
 public:
  explicit InjectedFinger(eng::World& world) : input_(world.System<eng::Input>()) {}
  void Down(eng::Vec2 p) override {
    input_.Inject(0, eng::PointerAction::Down, p);
    down_ = true;
    at_ = p;
  }
  void Move(eng::Vec2 p) override {
    input_.Inject(0, eng::PointerAction::Move, p);
    at_ = p;
  }
  void Up(eng::Vec2 p) override {
    input_.Inject(0, eng::PointerAction::Up, p);
    down_ = false;
  }
  void Tap(eng::Vec2 p) override {
    Down(p);
    pendingUp_ = true;
  }
  bool IsDown() const override { return down_; }
  // Call once per frame after the world's frame: finishes a tap begun on the previous frame.
  void AfterFrame() {
    if (pendingUp_) {
      pendingUp_ = false;
      Up(at_);
    }
  }

 private:
  eng::Input& input_;
  bool down_ = false;
  bool pendingUp_ = false;
  eng::Vec2 at_{0.0f};
};

// The game scene with its real level loop and services over a catalogue of one kind's stages,
// in a fresh data directory, stepped at the fixed 1/60 s, with the event log and the diagnostic
// lines recorded. Each kind's fixture derives from it and adds its own way to the pieces.
class MiniGameFixture : public ::testing::Test {
 protected:
  // `registerKind` registers the kind under test (template, stage manager, bot); `name` names
  // the temporary data directory; `adSettings` are the ad stand-in's for this test.
  MiniGameFixture(void (*registerKind)(), const char* name,
                  AdStandInSettings adSettings = FastAds())
      : ads(adSettings) {
    eng::Screen::SetSize(540, 960);
    std::string tmpl =
        (std::filesystem::temp_directory_path() / ("mischief-" + std::string(name) + "-XXXXXX"))
            .string();
    dir = mkdtemp(tmpl.data());
    Stores::Open(dir);
    AdInProgressFlag::_IsAd = false;
    AnalyticsStandIn::Get().Configure({dir, "", 50, 10.0});
    EventSender::SetSaveStore([] { return &SaveStore(); });
    AdNetworkStandIn::SetDefaultSettings(ads);
    logId = EventLog::Get().AddListener([this](const nlohmann::json& e) { events.push_back(e); });
    previousSink_ = eng::SetLogSink([this](std::string_view l) { log.emplace_back(l); });
    KindRegistry::Clear();
    registerKind();

    CreateGameSystems(world);
    RegisterScenes(world);
  }
  ~MiniGameFixture() override {
    EventLog::Get().RemoveListener(logId);
    eng::SetLogSink(previousSink_);
    EventSender::SetSaveStore({});
    AnalyticsStandIn::Get().Configure({});
    KindRegistry::Clear();
    GameContent::Set({});
    Stores::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Ads that load quickly, as the tests' default.
  static AdStandInSettings FastAds() {
    AdStandInSettings s;
    s.loadLatencySeconds = 0.1;
    return s;
  }

  // Starts the game scene over `catalogue`; its first stage is created at once. `configure`
  // sets remote values before the stage is made; interstitials stay out of the way unless it
  // turns them on.
  void Start(const StageCatalogue& catalogue,
             const std::function<void(RemoteConfigDataStore&)>& configure = {}) {
    GameContent::Set(catalogue);
    if (!RemoteConfigDataStore::Instance()) {
      eng::GameObject& go = eng::GameObject::Create("RemoteConfigDataStore");
      go.AddComponent<RemoteConfigDataStore>();
      eng::DontDestroyOnLoad(go);
    }
    RemoteConfigDataStore::Instance()->InterstitialFirstShow.Value = 1000;
    if (configure) configure(*RemoteConfigDataStore::Instance());
    world.LoadSceneNow(GAME_SCENE);
    world.Frame();
    created = TimeOf("level_start");
  }

  // One frame; a tap begun on the previous frame is finished.
  void Frame() {
    world.Frame();
    finger.AfterFrame();
  }
  // Game time since the current stage was created.
  double Since() const { return world.clock.Time() - created; }
  // Runs until `seconds` after the stage's creation.
  void RunUntil(double seconds) {
    while (Since() + 1e-9 < seconds) Frame();
  }
  // Runs until `done` holds or `limit` seconds of game time pass; whether it held.
  bool RunUntil(const std::function<bool()>& done, double limit = 10.0) {
    const double end = world.clock.Time() + limit;
    while (!done()) {
      if (world.clock.Time() > end) return false;
      Frame();
    }
    return true;
  }
  void RunFor(double seconds) {
    const double end = world.clock.Time() + seconds;
    while (world.clock.Time() + 1e-9 < end) Frame();
  }

  double TimeOf(const std::string& ev, double from = 0.0) const {
    for (const auto& e : events)
      if (e["ev"] == ev && e["t"].get<double>() >= from - 1e-6) return e["t"].get<double>();
    return -1.0;
  }
  int Count(const std::string& ev) const {
    int n = 0;
    for (const auto& e : events) n += e["ev"] == ev;
    return n;
  }
  // Game time at which the stage entered `state` (or -1).
  double StateAt(const char* state) const {
    for (const auto& e : events)
      if (e["ev"] == "state" && e["state"] == state) return e["t"].get<double>();
    return -1.0;
  }
  // Whether a diagnostic line starting with `prefix` was written.
  bool Logged(std::string_view prefix) const {
    for (const auto& l : log)
      if (std::string_view(l).substr(0, prefix.size()) == prefix) return true;
    return false;
  }

  std::string dir;
  AdStandInSettings ads;
  eng::World world;
  InjectedFinger finger{world};
  std::vector<nlohmann::json> events;
  std::vector<std::string> log;
  int logId = 0;
  double created = 0.0;

 private:
  eng::LogSink previousSink_;
};

}  // namespace mischief::testing
