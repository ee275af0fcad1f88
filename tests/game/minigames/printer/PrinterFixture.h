#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/fx/ParticleSimulation.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Templates.h"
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
#include "game/minigames/printer/PrinterGameManager.h"
#include "game/minigames/printer/PrinterTemplate.h"
#include "game/minigames/printer/RegisterPrinter.h"
#include "game/services/AdInProgressFlag.h"
#include "game/services/AdNetworkStandIn.h"
#include "game/services/AnalyticsStandIn.h"
#include "game/services/EventSender.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/toolkit/MyExtension.h"

namespace mischief::printer::testing {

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

// The game scene with its real level loop and services over a catalogue of printer stages, in a
// fresh data directory, stepped at the fixed 1/60 s, with a finger that drags pieces by their
// world positions as seen through the stage camera.
class PrinterFixture : public ::testing::Test {
 protected:
  PrinterFixture() {
    eng::Screen::SetSize(540, 960);
    std::string tmpl =
        (std::filesystem::temp_directory_path() / "mischief-printer-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    Stores::Open(dir);
    AdInProgressFlag::_IsAd = false;
    AnalyticsStandIn::Get().Configure({dir, "", 50, 10.0});
    EventSender::SetSaveStore([] { return &SaveStore(); });
    AdStandInSettings ads;
    ads.loadLatencySeconds = 0.1;
    AdNetworkStandIn::SetDefaultSettings(ads);
    logId = EventLog::Get().AddListener([this](const nlohmann::json& e) { events.push_back(e); });
    previousSink_ = eng::SetLogSink([this](std::string_view l) { log.emplace_back(l); });
    KindRegistry::Clear();
    RegisterPrinter();
    ThreadSafeRandom::Seed(1234);

    world.System<eng::Input>();
    world.System<eng::EventSystem>();
    world.System<eng::UiSystem>();
    world.System<eng::TweenSystem>();
    world.System<eng::AnimationSystem>();
    world.System<eng::ParticleSimulation>();
    world.System<AdNetworkStandIn>();
    RegisterScenes(world);
  }
  ~PrinterFixture() override {
    eng::Resources::Register(TEMPLATE_PATH,
                             []() -> eng::GameObject& { return BuildPrinterTemplate(); });
    eng::SetLogSink(previousSink_);
    EventLog::Get().RemoveListener(logId);
    EventSender::SetSaveStore({});
    AnalyticsStandIn::Get().Configure({});
    KindRegistry::Clear();
    GameContent::Set({});
    Stores::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Replaces the kind's template for this test (the stage manager copies it from the store).
  void UseLayout(const PrinterLayout& layout) {
    eng::Resources::Register(
        TEMPLATE_PATH, [layout]() -> eng::GameObject& { return BuildPrinterTemplate(layout); });
  }

  // Starts the game scene over `count` printer entries; the first one is created at once.
  // Interstitials are kept out of the way.
  void StartWith(int count = 1) {
    StageCatalogue catalogue;
    for (int i = 0; i < count; ++i) {
      StageData entry;
      entry._type = StageType::Printer;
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

  PrinterGameManager& Game() {
    PrinterGameManager* g = PrinterGameManager::GetInstance();
    EXPECT_NE(g, nullptr);
    return *g;
  }
  double Since() const { return world.clock.Time() - created; }
  void RunUntil(double seconds) {
    while (Since() + 1e-9 < seconds) world.Frame();
  }
  // Runs until `done` holds or `limit` seconds of game time pass; whether it held.
  bool RunUntil(const std::function<bool()>& done, double limit = 10.0) {
    const double end = world.clock.Time() + limit;
    while (!done()) {
      if (world.clock.Time() > end) return false;
      world.Frame();
    }
    return true;
  }
  // Through the opening into play.
  void StartPlaying() {
    ASSERT_TRUE(RunUntil([this] { return Game().IsPlaying(); }, 5.0));
    // The loose cartridges finish growing in.
    world.RunFor(PrinterGameManager::POP_DELAY + PrinterGameManager::POP_SECONDS + 0.05);
  }

  eng::Vec2 ScreenOf(const eng::Vec3& p) {
    const eng::Vec3 s = Game().mainCam->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  void Inject(eng::PointerAction a, eng::Vec2 p) {
    world.System<eng::Input>().Inject(0, a, p);
    world.Frame();
  }
  // A press on `grab`, moves in steps to `drop` and a release there, all in world points seen
  // through the stage camera.
  void DragScreen(eng::Vec2 from, eng::Vec2 to, int steps = 6) {
    Inject(eng::PointerAction::Down, from);
    for (int i = 1; i <= steps; ++i)
      Inject(eng::PointerAction::Move, from + (to - from) * (float(i) / float(steps)));
    Inject(eng::PointerAction::Up, to);
  }
  void Drag(const eng::Vec3& grab, const eng::Vec3& drop, int steps = 6) {
    DragScreen(ScreenOf(grab), ScreenOf(drop), steps);
  }
  // The cartridge's middle (where a finger takes it).
  static eng::Vec3 Middle(const InkCartridge& c) {
    return c.transform().position() + eng::Vec3(0.0f, 0.25f, 0.0f);
  }
  // Carries a loose cartridge to the carrying plane's point over `x`, `z`.
  void CarryTo(const InkCartridge& c, float x, float z) {
    Drag(Middle(c), eng::Vec3(x, InkCartridgeDragger::LIFT_HEIGHT + 0.25f, z));
  }
  // Lets whatever was dropped settle.
  void Settle() { world.RunFor(0.6); }
  // Drags a tube's end onto a cartridge's lid.
  void Plug(const InkTube& tube, const InkCartridge& c) {
    Drag(tube.dragger->transform().position() + eng::Vec3(0, 0.1f, 0),
         c.Lid()->transform().position() + eng::Vec3(0, 0.1f, 0));
  }
  std::vector<InkCartridge*> Loose() {
    std::vector<InkCartridge*> out;
    for (InkCartridge* c : Game().GetListInkCartridges())
      if (!c->isPlaced) out.push_back(c);
    return out;
  }
  std::vector<InkTray*> FreeTrays() {
    std::vector<InkTray*> out;
    for (InkTray* t : Game().GetListInkTrays())
      if (!t->IsOccupied) out.push_back(t);
    return out;
  }
  // Places every loose cartridge into a free tray and waits for the rack to land.
  void PlaceAll() {
    for (InkCartridge* c : Loose()) {
      const eng::Vec3 tray = FreeTrays().front()->transform().position();
      CarryTo(*c, tray.x, tray.z);
      Settle();
    }
    ASSERT_TRUE(RunUntil([this] { return Game().RackLanded(); }, 3.0));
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
  double StateAt(const char* state) const {
    for (const auto& e : events)
      if (e["ev"] == "state" && e["state"] == state) return e["t"].get<double>();
    return -1.0;
  }
  bool Logged(const std::string& prefix) const {
    for (const auto& l : log)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }

  std::string dir;
  eng::World world;
  std::vector<nlohmann::json> events;
  std::vector<std::string> log;
  int logId = 0;
  double created = 0.0;

 private:
  eng::LogSink previousSink_;
};

}  // namespace mischief::printer::testing
