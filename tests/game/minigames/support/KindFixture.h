#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/automation/BotGestures.h"
#include "game/core/BaseGameManager.h"
#include "game/core/LevelLayouts.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief::testing {

// The fixture of one kind's tests, from its stage manager: the game scene over entries of that
// kind (MiniGameFixture), its running manager, and the touches a test makes. A kind's test is
//   class PipeTest : public KindFixture<PipeStageManager> {
//    protected:
//     PipeTest() : KindFixture(&RegisterPipe) {}
//   };
//   TEST_F(PipeTest, ...) { StartWith({PipeDataSet{2}}); StartPlaying(); ... Game() ... }
template <class StageManager>
class KindFixture : public MiniGameFixture {
 protected:
  using DataSet = typename StageManager::DataSet;
  using GameManager = typename StageManager::GameManager;
  static constexpr StageType KIND = StageManager::KIND;

  explicit KindFixture(void (*registerKind)(), AdStandInSettings adSettings = FastAds())
      : MiniGameFixture(registerKind, TempName(), adSettings) {}

  // An entry of the kind, with its data set and, optionally, the layout it plays (a name under
  // the kind's folder: "room02" for "exitfromroom/room02").
  static StageData Entry(DataSet data = {}, const std::string& level = "") {
    StageData entry;
    entry._type = KIND;
    entry.SetDataSet(std::move(data));
    if (!level.empty()) entry.level = AssetRef{KindFolder(KIND) + "/" + level};
    return entry;
  }
  using Configure = std::function<void(RemoteConfigDataStore&)>;
  // Starts the game scene over these entries; the first stage is created at once. `configure`
  // sets remote values before it is made.
  void StartWith(const std::vector<StageData>& entries, const Configure& configure = {}) {
    StageCatalogue catalogue;
    catalogue.stages = entries;
    Start(catalogue, configure);
  }
  void StartWith(const std::vector<DataSet>& sets, const Configure& configure = {}) {
    std::vector<StageData> entries;
    for (const DataSet& d : sets) entries.push_back(Entry(d));
    StartWith(entries, configure);
  }
  // `count` entries of the data set's defaults.
  void StartWith(int count = 1) { StartWith(std::vector<StageData>(size_t(count), Entry())); }
  // One entry per layout name, in order.
  void StartLevels(const std::vector<std::string>& levels) {
    std::vector<StageData> entries;
    for (const std::string& l : levels) entries.push_back(Entry({}, l));
    StartWith(entries);
  }

  // The running manager of the kind (fails the test when another or none runs).
  GameManager& Game() {
    auto* g = dynamic_cast<GameManager*>(BaseGameManager::Instance());
    EXPECT_NE(g, nullptr) << "no " << StageTypeName(KIND) << " stage is running";
    return *g;
  }
  // Runs through the opening until the stage plays (within `limit` game seconds).
  void StartPlaying(double limit = 10.0) {
    ASSERT_TRUE(RunUntil([this] { return Game().IsPlaying(); }, limit))
        << StageTypeName(KIND) << " never began to play";
  }

  // Touches, as a finger gives them (each one frame apart).
  void Tap(eng::Vec2 at) {
    finger.Tap(at);
    Frame();
    Frame();
  }
  void TapUi(const eng::GameObject& ui) {
    const auto at = UiCenter(ui);
    ASSERT_TRUE(at) << ui.name << " is not a UI element";
    Tap(*at);
  }
  // A press at `from`, `steps` moves to `to` and a release there.
  void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 6) {
    finger.Down(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      finger.Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frame();
    }
    finger.Up(to);
    Frame();
  }
  void Drag(const eng::Camera& cam, const eng::Vec3& from, const eng::Vec3& to, int steps = 6) {
    Drag(ScreenOf(cam, from), ScreenOf(cam, to), steps);
  }

 private:
  static const char* TempName() {
    static const std::string name = KindFolder(KIND);
    return name.c_str();
  }
};

}  // namespace mischief::testing
