#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/fx/ParticleSimulation.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/automation/EventLog.h"
#include "game/core/GameContent.h"
#include "game/core/KindRegistry.h"
#include "game/core/LoopManager.h"
#include "game/core/Scenes.h"
#include "game/core/Stores.h"
#include "game/minigames/dighole/DigHoleGameManager.h"
#include "game/minigames/dighole/DigHoleGameUI.h"
#include "game/minigames/dighole/DigWithMouse.h"
#include "game/minigames/dighole/PrankItemDragger.h"
#include "game/minigames/dighole/RegisterDigHole.h"
#include "game/services/AdInProgressFlag.h"
#include "game/services/AdNetworkStandIn.h"
#include "game/services/AnalyticsStandIn.h"
#include "game/services/EventSender.h"
#include "game/services/RemoteConfigDataStore.h"

namespace mischief::dighole::testing {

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

// The game scene with its real level loop and services over a catalogue of dig-hole stages, in
// a fresh data directory, stepped at the fixed 1/60 s.
class DigHoleFixture : public ::testing::Test {
 protected:
  DigHoleFixture() {
    eng::Screen::SetSize(540, 960);
    std::string tmpl = (std::filesystem::temp_directory_path() / "mischief-dig-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    Stores::Open(dir);
    AdInProgressFlag::_IsAd = false;
    AnalyticsStandIn::Get().Configure({dir, "", 50, 10.0});
    EventSender::SetSaveStore([] { return &SaveStore(); });
    AdNetworkStandIn::SetDefaultSettings(ads);
    logId = EventLog::Get().AddListener([this](const nlohmann::json& e) { events.push_back(e); });
    KindRegistry::Clear();
    RegisterDigHole();

    world.System<eng::Input>();
    world.System<eng::EventSystem>();
    world.System<eng::UiSystem>();
    world.System<eng::TweenSystem>();
    world.System<eng::AnimationSystem>();
    world.System<eng::ParticleSimulation>();
    world.System<AdNetworkStandIn>();
    RegisterScenes(world);
  }
  ~DigHoleFixture() override {
    EventLog::Get().RemoveListener(logId);
    EventSender::SetSaveStore({});
    AnalyticsStandIn::Get().Configure({});
    KindRegistry::Clear();
    GameContent::Set({});
    Stores::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  static AdStandInSettings FastAds() {
    AdStandInSettings s;
    s.loadLatencySeconds = 0.1;
    return s;
  }

  // Starts the game scene over the given dig-hole entries; the first is created at once.
  // `configure` sets remote values before the stage is made. Interstitials stay out of the way
  // unless a test turns them on.
  void StartWith(const std::vector<dataset::DigHole>& entries,
                 const std::function<void(RemoteConfigDataStore&)>& configure = {}) {
    StageCatalogue catalogue;
    for (const auto& d : entries) {
      StageData entry;
      entry._type = StageType::DigHole;
      entry._DigHoleDataSet = d;
      catalogue.stages.push_back(entry);
    }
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
  void StartWith(int target = 0) {
    dataset::DigHole d;
    d.TargetIndex = target;
    StartWith({d});
  }

  DigHoleGameManager& Game() {
    DigHoleGameManager* g = DigHoleGameManager::GetInstance();
    EXPECT_NE(g, nullptr);
    return *g;
  }
  DigHoleGameUI& Ui() { return *Game().inGameUI; }
  PrankItemDragger& Dragger() { return *Game().dragger; }
  eng::Camera& Cam() { return *Game().digger->cam; }

  double Since() const { return world.clock.Time() - created; }
  void Frame() {
    world.Frame();
    finger.AfterFrame();
  }
  void RunUntil(double seconds) {
    while (Since() + 1e-9 < seconds) Frame();
  }
  void RunFor(double seconds) {
    const double end = world.clock.Time() + seconds;
    while (world.clock.Time() + 1e-9 < end) Frame();
  }
  // Runs until the digging may begin (the intro ends).
  void RunToDig() {
    while (Game().gameState() != GameState::Playing && Since() < 10) Frame();
    ASSERT_EQ(Game().gameState(), GameState::Playing);
  }

  // The window pixel showing a world point `offset` from the hole's centre, on the ground.
  eng::Vec2 ScreenAtHole(eng::Vec3 offset = eng::Vec3(0.0f)) {
    const eng::Vec3 s = Cam().WorldToScreenPoint(Game().HoleCentre() + offset);
    return {s.x, s.y};
  }
  // Holds the finger on the ground at `offset` from the hole (down on the first call).
  void TouchAt(eng::Vec3 offset) {
    if (finger.IsDown())
      finger.Move(ScreenAtHole(offset));
    else
      finger.Down(ScreenAtHole(offset));
  }
  void Lift() {
    if (finger.IsDown()) finger.Up(ScreenAtHole());
  }
  void TapUi(const eng::GameObject& ui) {
    finger.Tap(ui.GetComponent<eng::RectTransform>()->ScreenCenter());
    Frame();
    Frame();
  }
  // Digs the hole by the cell rule (rows across the hole) and runs into the put phase.
  void DigThrough() {
    RunToDig();
    const float r = Game().digRadius * 0.95f;
    auto digging = [this] { return Game().gamephase == DigHoleGameManager::GamePhase::Dig; };
    for (int pass = 0; pass < 4 && digging(); ++pass) {
      for (float z = -r; z <= r && digging(); z += 0.1f) {
        for (float x = -r; x <= r && digging(); x += 0.1f) {
          if (x * x + z * z >= r * r) continue;
          TouchAt(eng::Vec3(x, 0, z));
          Frame();
        }
      }
    }
    Lift();
    Frame();
    ASSERT_EQ(Game().gamephase, DigHoleGameManager::GamePhase::Put);
  }
  // Waits for the item buttons to finish popping in.
  void SettleButtons() { RunFor(0.7); }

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
  double StateAt(const char* state) const {
    for (const auto& e : events)
      if (e["ev"] == "state" && e["state"] == state) return e["t"].get<double>();
    return -1.0;
  }

  AdStandInSettings ads = FastAds();
  std::string dir;
  eng::World world;
  InjectedFinger finger{world};
  std::vector<nlohmann::json> events;
  int logId = 0;
  double created = 0.0;
};

}  // namespace mischief::dighole::testing
