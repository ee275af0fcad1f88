#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiSystem.h"
#include "game/automation/EventLog.h"
#include "game/services/AdInProgressFlag.h"
#include "game/services/AdNetworkStandIn.h"
#include "game/services/AnalyticsStandIn.h"
#include "game/services/AttributionManager.h"
#include "game/services/AttributionStandIn.h"
#include "game/services/EventSender.h"
#include "game/services/InterfaceAdapter.h"
#include "game/services/MediationAdManager.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/services/RewardIntegrator.h"
#include "game/services/ServiceKeys.h"

namespace mischief {

// A fresh directory under the system's temporary directory, removed afterwards.
struct TempDir {
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "mischief-ads-XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

// A world with the surviving services of the loader (remote configuration, the mediation ad
// service on the stand-in network, the adapter), a save store in memory, and recorders of the
// analytics calls and the "ad" events. Units: interstitial "inter-1", rewarded "rwd-0" and
// "rwd-1", banner "banner-1". Loads take 0.5 s.
class AdFixture : public ::testing::Test {
 protected:
  AdFixture() {
    eng::Screen::SetSize(540, 960);
    AdInProgressFlag::_IsAd = false;
    AnalyticsStandIn::Get().Configure({dir.path, "", 50, 10.0});
    analyticsId =
        AnalyticsStandIn::Get().AddListener([this](const AnalyticsCall& c) { calls.push_back(c); });
    logId = EventLog::Get().AddListener([this](const nlohmann::json& e) {
      if (e.value("ev", "") == "ad")
        adEvents.push_back(e["format"].get<std::string>() + ":" + e["what"].get<std::string>());
    });
    save.Load();
    EventSender::SetSaveStore([this] { return &save; });
  }
  ~AdFixture() override {
    AnalyticsStandIn::Get().RemoveListener(analyticsId);
    EventLog::Get().RemoveListener(logId);
    EventSender::SetSaveStore({});
    AnalyticsStandIn::Get().Configure({});
  }

  // Builds the loader's services and runs until the SDK has initialised and the units loaded.
  void StartServices(AdStandInSettings settings = {}) {
    network.SetSettings(settings);
    config = &eng::GameObject::Create("RemoteConfig").AddComponent<RemoteConfigDataStore>();
    eng::GameObject& service = eng::GameObject::Create("AdService");
    ads = &service.AddComponent<MediationAdManager>();
    ads->androidAdUnits =
        AdUnits("inter-1", std::vector<std::string>{"rwd-0", "rwd-1"}, "banner-1");
    adapter = &eng::GameObject::Create("Adapter").AddComponent<InterfaceAdapter>();
    adapter->_adManager = &service;
    world.Frame();  // Start: the SDK initialises
    world.Frame();  // initialised: units hooked and loading
    Run(settings.loadLatencySeconds + 0.1);
  }

  RewardIntegrator& AddIntegrator() {
    auto& r = eng::GameObject::Create("RewardIntegrator").AddComponent<RewardIntegrator>();
    world.Frame();  // Start
    return r;
  }

  void Run(double seconds) { world.RunFor(seconds); }
  // Frames until the predicate holds (at most `frames`); true when it did.
  template <class F>
  bool RunUntil(F&& pred, int frames = 6000) {
    for (int i = 0; i < frames && !pred(); ++i) world.Frame();
    return pred();
  }

  std::vector<std::string> EventNames() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
      if (c.kind == AnalyticsCall::Kind::Event) out.push_back(c.name);
    return out;
  }
  std::vector<std::vector<std::string>> Progressions() const {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : calls)
      if (c.kind == AnalyticsCall::Kind::Progression) out.push_back(c.parts);
    return out;
  }
  int CountAd(const std::string& what) const {
    return static_cast<int>(std::count(adEvents.begin(), adEvents.end(), what));
  }

  TempDir dir;
  eng::MemoryFileOps fs;
  eng::KeyValueStore save{"save.json", {}, fs};
  eng::World world;
  eng::Input& input = world.System<eng::Input>();
  eng::EventSystem& events = world.System<eng::EventSystem>();
  eng::UiSystem& ui = world.System<eng::UiSystem>();
  AdNetworkStandIn& network = world.System<AdNetworkStandIn>();
  RemoteConfigDataStore* config = nullptr;
  MediationAdManager* ads = nullptr;
  InterfaceAdapter* adapter = nullptr;
  std::vector<AnalyticsCall> calls;
  std::vector<std::string> adEvents;
  int analyticsId = 0;
  int logId = 0;
};

}  // namespace mischief
