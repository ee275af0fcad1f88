/*
 * Runs the real game loop headless, with a scripted mini-game in place of a real one. The fixture
 * fills process-wide registries and stores, then registers the scenes; a test adjusts Config(),
 * calls StartGameScene(), and drives the stage through Game() while time moves with Run(). Results
 * are read from the recorded event log, from the stores and from which named elements are visible.
 * Because that shared state outlives a single test, the destructor clears it again.
 */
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
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/automation/EventLog.h"
#include "game/core/BaseGameManager.h"
#include "game/core/GameContent.h"
#include "game/core/GameSystems.h"
#include "game/core/KindRegistry.h"
#include "game/core/KindStageManager.h"
#include "game/core/LoopManager.h"
#include "game/core/ProgressValues.h"
#include "game/core/SceneServices.h"
#include "game/core/Scenes.h"
#include "game/core/Stores.h"
#include "game/services/AdInProgressFlag.h"
#include "game/services/AdNetworkStandIn.h"
#include "game/services/AnalyticsStandIn.h"
#include "game/services/EventSender.h"
#include "game/services/RemoteConfigDataStore.h"

namespace mischief::testing {

// A mini-game that reports what the test tells it to.
class ProbeGameManager final : public BaseGameManager {
 public:
  // Counts over the whole process and is not reset between tests, so compare it with an earlier
  // reading and not with a fixed number.
  static inline int created = 0;
  void Win(float delay = 1.0f) { BaseGameManager::Win(delay, NO_CONFETTI); }
  void Lose(float delay = 1.0f) { BaseGameManager::Lose(delay); }
  // Reports straight away (tests of repeated reports).
  void ReportClearNow() { ClearCanvasShow(); }
  void ReportFailureNow() { FailerCanvasShow(); }

 protected:
  void Awake() override {
    BaseGameManager::Awake();
    ++created;
    // Starts the game as soon as the stage exists, so a test only has to let the opening pass
    // before it reports a result.
    StartGame();
  }
};

// Field set of a kind without stage data: Visit takes whatever visitor it is given and hands it
// nothing.
struct NoFields {
  template <class V>
  void Visit(V&&) {}
};

class ProbeStageManager final
    : public KindStageManager<ProbeStageManager, StageType::ButtSlap, ProbeGameManager, NoFields> {
 public:
  eng::GameObject* InitStage(const DataSet&) override {
    eng::GameObject& root = eng::GameObject::Create("ProbeStage");
    root.AddComponent<ProbeGameManager>();
    return &root;
  }
};

// The game scene with its real loop, canvases and services, over a catalogue of probe stages,
// in a fresh data directory, stepped at the fixed 1/60 s.
class LoopFixture : public ::testing::Test {
 protected:
  LoopFixture() {
    eng::Screen::SetSize(540, 960);
    std::string tmpl = (std::filesystem::temp_directory_path() / "mischief-loop-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, which is why tmpl is a
    // mutable local. Each test gets its own directory, so saved progress cannot leak from one to
    // another.
    dir = mkdtemp(tmpl.data());
    Stores::Open(dir);
    AdInProgressFlag::_IsAd = false;
    AnalyticsStandIn::Get().Configure({dir, "", 50, 10.0});
    SceneServices::Connect("");
    AdStandInSettings ads;
    // A short load time, so that an ad is ready well before the first stage can be cleared at
    // about 1 s.
    ads.loadLatencySeconds = 0.1;
    AdNetworkStandIn::SetDefaultSettings(ads);
    logId = EventLog::Get().AddListener([this](const nlohmann::json& e) { events.push_back(e); });

    KindRegistry::Clear();
    KindModule kind;
    kind.type = StageType::ButtSlap;
    kind.name = "ButtSlap";
    kind.gameManager = typeid(ProbeGameManager);
    kind.addStageManager = [](eng::GameObject& parent) {
      eng::GameObject& go = eng::GameObject::Create("ProbeStageManager", &parent.transform());
      go.AddComponent<ProbeStageManager>();
    };
    KindRegistry::Add(std::move(kind));
    StageCatalogue catalogue;
    // The entries are alike, so whichever one the loop picks, a probe stage is started.
    for (int i = 0; i < 3; ++i) {
      StageData entry;
      entry._type = StageType::ButtSlap;
      catalogue.stages.push_back(entry);
    }
    GameContent::Set(catalogue);

    CreateGameSystems(world);
    RegisterScenes(world);
  }
  ~LoopFixture() override {
    // The listener captures this and writes to events, so it has to go before the members are
    // destroyed.
    EventLog::Get().RemoveListener(logId);
    EventSender::SetSaveStore({});
    AnalyticsStandIn::Get().Configure({});
    KindRegistry::Clear();
    GameContent::Set({});
    Stores::Close();
    // The error_code overload keeps a failed clean-up from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Configuration to apply before the game scene starts.
  RemoteConfigDataStore& Config() {
    // Created on first use and kept across scene loads, so values set before StartGameScene() are
    // still there when the game scene reads them.
    if (!RemoteConfigDataStore::Instance()) {
      eng::GameObject& go = eng::GameObject::Create("RemoteConfigDataStore");
      go.AddComponent<RemoteConfigDataStore>();
      eng::DontDestroyOnLoad(go);
    }
    return *RemoteConfigDataStore::Instance();
  }

  void StartGameScene() {
    Config();
    world.LoadSceneNow(GAME_SCENE);
    world.Frame();
  }

  ProbeGameManager& Game() {
    auto* g = dynamic_cast<ProbeGameManager*>(BaseGameManager::Instance());
    EXPECT_NE(g, nullptr);
    return *g;
  }
  LoopManager& Loop() { return *LoopManager::Singleton; }

  void Run(double seconds) { world.RunFor(seconds); }
  double Now() const { return world.clock.Time(); }

  // Game time of the first event named `ev` after `from` (or -1).
  double TimeOf(const std::string& ev, double from = 0.0) const {
    // Events are searched in the order they arrived. The 1e-6 margin lets an event logged at the
    // very time passed as `from` match in spite of rounding. The time is read only once the name
    // fits, since other events need not carry one.
    for (const auto& e : events)
      if (e["ev"] == ev && e["t"].get<double>() >= from - 1e-6) return e["t"].get<double>();
    return -1.0;
  }
  int Count(const std::string& ev) const {
    int n = 0;
    for (const auto& e : events) n += e["ev"] == ev;
    return n;
  }
  int CountAd(const std::string& format, const std::string& what) const {
    int n = 0;
    // The name test must come first: format and what are looked up only on ad events, and indexing
    // a const json object with a missing key is undefined.
    for (const auto& e : events) n += e["ev"] == "ad" && e["format"] == format && e["what"] == what;
    return n;
  }

  // A tap at the centre of a visible element, through the event system like a finger.
  void Tap(const std::string& name) {
    // A failed ASSERT leaves only this helper, not the calling test. Press and release each get a
    // frame of their own, so a tap takes two frames.
    eng::GameObject* go = world.Find(name);
    ASSERT_NE(go, nullptr) << name;
    auto* rt = go->GetComponent<eng::RectTransform>();
    ASSERT_NE(rt, nullptr) << name;
    const eng::Vec2 p = rt->ScreenCenter();
    auto& input = world.System<eng::Input>();
    input.Inject(0, eng::PointerAction::Down, p);
    world.Frame();
    input.Inject(0, eng::PointerAction::Up, p);
    world.Frame();
  }
  bool Shown(const std::string& name) const {
    // Checks the whole parent chain: an active button on a hidden canvas counts as not shown, and
    // so does a name that isn't found.
    eng::GameObject* go = world.Find(name);
    return go && go->activeInHierarchy();
  }

  std::string dir;
  eng::World world;
  std::vector<nlohmann::json> events;
  int logId = 0;
};

}  // namespace mischief::testing
