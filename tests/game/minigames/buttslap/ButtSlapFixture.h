#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/fx/ParticleSimulation.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/EventLog.h"
#include "game/core/GameContent.h"
#include "game/core/KindRegistry.h"
#include "game/core/LoopManager.h"
#include "game/core/Scenes.h"
#include "game/core/Stores.h"
#include "game/minigames/buttslap/ButtSlapGameManager.h"
#include "game/minigames/buttslap/RegisterButtSlap.h"
#include "game/services/AdInProgressFlag.h"
#include "game/services/AdNetworkStandIn.h"
#include "game/services/AnalyticsStandIn.h"
#include "game/services/EventSender.h"
#include "game/services/RemoteConfigDataStore.h"

namespace mischief::buttslap::testing {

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

// The game scene with its real level loop and services over a catalogue of butt-slap stages,
// in a fresh data directory, stepped at the fixed 1/60 s.
class ButtSlapFixture : public ::testing::Test {
 protected:
  ButtSlapFixture() {
    eng::Screen::SetSize(540, 960);
    std::string tmpl = (std::filesystem::temp_directory_path() / "mischief-slap-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    Stores::Open(dir);
    AdInProgressFlag::_IsAd = false;
    AnalyticsStandIn::Get().Configure({dir, "", 50, 10.0});
    EventSender::SetSaveStore([] { return &SaveStore(); });
    AdStandInSettings ads;
    ads.loadLatencySeconds = 0.1;
    AdNetworkStandIn::SetDefaultSettings(ads);
    logId = EventLog::Get().AddListener([this](const nlohmann::json& e) { events.push_back(e); });
    KindRegistry::Clear();
    RegisterButtSlap();

    world.System<eng::Input>();
    world.System<eng::EventSystem>();
    world.System<eng::UiSystem>();
    world.System<eng::TweenSystem>();
    world.System<eng::AnimationSystem>();
    world.System<eng::ParticleSimulation>();
    world.System<AdNetworkStandIn>();
    RegisterScenes(world);
  }
  ~ButtSlapFixture() override {
    EventLog::Get().RemoveListener(logId);
    EventSender::SetSaveStore({});
    AnalyticsStandIn::Get().Configure({});
    KindRegistry::Clear();
    GameContent::Set({});
    Stores::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Starts the game scene over butt-slap entries of (TargetIndex, PlayerIndex); the first one
  // is created at once. Interstitials are kept out of the way.
  void StartWith(const std::vector<std::pair<int, int>>& entries) {
    StageCatalogue catalogue;
    for (auto [target, player] : entries) {
      StageData entry;
      entry._type = StageType::ButtSlap;
      entry._ButtSlapDataSet.TargetIndex = target;
      entry._ButtSlapDataSet.PlayerIndex = player;
      catalogue.stages.push_back(entry);
    }
    GameContent::Set(catalogue);
    if (!RemoteConfigDataStore::Instance()) {
      eng::GameObject& go = eng::GameObject::Create("RemoteConfigDataStore");
      go.AddComponent<RemoteConfigDataStore>();
      eng::DontDestroyOnLoad(go);
    }
    RemoteConfigDataStore::Instance()->InterstitialFirstShow.Value = 1000;
    world.LoadSceneNow(GAME_SCENE);
    world.Frame();
    created = TimeOf("level_start");
  }

  ButtSlapGameManager& Game() {
    ButtSlapGameManager* g = ButtSlapGameManager::GetInstance();
    EXPECT_NE(g, nullptr);
    return *g;
  }
  // Game time since the current stage was created.
  double Since() const { return world.clock.Time() - created; }
  // Runs until `seconds` after the stage's creation.
  void RunUntil(double seconds) {
    while (Since() + 1e-9 < seconds) world.Frame();
  }

  eng::Vec2 PlayField() const { return {270.0f, 560.0f}; }
  void Press() { world.System<eng::Input>().Inject(0, eng::PointerAction::Down, PlayField()); }
  void Release() { world.System<eng::Input>().Inject(0, eng::PointerAction::Up, PlayField()); }
  void Tap() {
    Press();
    world.Frame();
    Release();
    world.Frame();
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

  std::string dir;
  eng::World world;
  std::vector<nlohmann::json> events;
  int logId = 0;
  double created = 0.0;
};

}  // namespace mischief::buttslap::testing
