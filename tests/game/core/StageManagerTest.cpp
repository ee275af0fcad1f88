/*
 * Runs a StageManager inside a small scene and checks which stage it creates, what it cleans up
 * and what it restores. CreateStage picks a catalogue entry using the remote order list, and the
 * entry's kind decides which stage manager's InitStage runs. The test managers pass that on to
 * MakeStage, which logs the call in g_created and then changes the global RenderSettings as a
 * mini-game would. Both are shared by the whole process, so SetUp resets them before the scene
 * loads. Destroyed objects go at the end of a frame, hence the calls to world.Frame().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "game/core/KindStageManager.h"
#include "game/core/StageManager.h"
#include "game/services/RemoteConfigDataStore.h"

namespace mischief {
namespace {

using eng::RenderSettings;

// What InitStage was asked for and the lighting it found on entry, which shows whether the scene's
// own lighting was back in place by then.
struct Created {
  StageType kind;
  int targetIndex;
  eng::Color skyAtCreation;
  bool fogAtCreation;
};
std::vector<Created> g_created;

// A mini-game stand-in that, like real ones, switches to its own lighting when copied in.
template <StageType K>
eng::GameObject* MakeStage(int targetIndex) {
  // Has to come before the assignments below, or the record would hold this stage's own lighting
  // instead of what it was given.
  g_created.push_back({K, targetIndex, RenderSettings::ambientSkyColor, RenderSettings::fog});
  auto& root = eng::GameObject::Create(std::string(StageTypeName(K)) + "Stage");
  // These values all differ from the ones SetUp gives the scene (sky 0.1/0.2/0.3, fog on, distance
  // 30, intensity 0.5), so a setting that is not restored shows up in a comparison.
  RenderSettings::ambientSkyColor = {0.88f, 0.88f, 0.88f, 0.88f};
  RenderSettings::fog = false;
  RenderSettings::shadowDistance = 50.0f;
  RenderSettings::reflectionIntensity = 1.0f;
  return &root;
}

struct IndexSet {
  int TargetIndex = 0;
  template <class V>
  void Visit(V&& v) {
    v("TargetIndex", TargetIndex, dataset::REQUIRED);
  }
};
struct NoManager : eng::Component {};

class ButtSlapStageManager
    : public KindStageManager<ButtSlapStageManager, StageType::ButtSlap, NoManager, IndexSet> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override {
    return MakeStage<StageType::ButtSlap>(data.TargetIndex);
  }
};
class PipeStageManager
    : public KindStageManager<PipeStageManager, StageType::Pipe, NoManager, IndexSet> {
 public:
  eng::GameObject* InitStage(const DataSet& data) override {
    return MakeStage<StageType::Pipe>(data.TargetIndex);
  }
};
class ThrowStageManager
    : public KindStageManager<ThrowStageManager, StageType::Throw, NoManager, IndexSet> {
 public:
  // Opts this kind out of the rule that a second manager destroys its own object;
  // PerKindSingletonRules compares the two behaviours.
  static constexpr bool DUPLICATE_STAYS = true;
  // No test here creates a Throw stage, so there is nothing to build.
  eng::GameObject* InitStage(const DataSet&) override { return nullptr; }
};

StageData Entry(StageType type, int targetIndex) {
  StageData d;
  d._type = type;
  d.SetDataSet(IndexSet{targetIndex});
  return d;
}

class StageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_created.clear();
    // Order is ground, equator, sky; TearDown reads the elements back by the same positions.
    saved_ = {RenderSettings::ambientGroundColor, RenderSettings::ambientEquatorColor,
              RenderSettings::ambientSkyColor};
    // Set before the scene loads because the StageManager keeps the lighting it finds at its start
    // and restores that later.
    RenderSettings::ambientSkyColor = {0.1f, 0.2f, 0.3f, 1.0f};
    RenderSettings::fog = true;
    RenderSettings::shadowDistance = 30.0f;
    RenderSettings::reflectionIntensity = 0.5f;
    // The sink captures the fixture, so TearDown must put the old one back before the fixture is
    // destroyed.
    previousSink = eng::SetLogSink([this](std::string_view l) { lines.emplace_back(l); });

    // Only stores the function. It runs inside LoadSceneNow below, and that is when config, stages
    // and group get their values.
    world.RegisterScene("GameScene", [this](eng::World&) {
      config = &eng::GameObject::Create("RemoteConfig").AddComponent<RemoteConfigDataStore>();
      eng::GameObject::Create("ButtSlapStageManager").AddComponent<ButtSlapStageManager>();
      eng::GameObject::Create("PipeStageManager").AddComponent<PipeStageManager>();
      group = &eng::GameObject::Create("_missionTextUIGroup");
      auto& go = eng::GameObject::Create("StageManager");
      stages = &go.AddComponent<StageManager>();
      // Scene data, set before the creation step runs.
      stages->_stages = {Entry(StageType::ButtSlap, 0), Entry(StageType::Pipe, 1),
                         Entry(StageType::ButtSlap, 2)};
      stages->_stageMissionTexts = {{StageType::ButtSlap, "Slap the butt!"}};
      stages->_missionTextUIGroup = group;
      stages->_missionTextUI = [this](const std::string& t) { missionText = t; };
      // Index 7 occurs in none of the entries above, so a stage created with it can only have come
      // from debugStage.
      stages->debugStage = Entry(StageType::Pipe, 7);
    });
    world.LoadSceneNow("GameScene");
  }
  void TearDown() override {
    eng::SetLogSink(previousSink);
    RenderSettings::ambientGroundColor = saved_[0];
    RenderSettings::ambientEquatorColor = saved_[1];
    RenderSettings::ambientSkyColor = saved_[2];
  }

  eng::World world;
  // Plain pointers to objects in the scene; the fixture does not own them.
  RemoteConfigDataStore* config = nullptr;
  StageManager* stages = nullptr;
  eng::GameObject* group = nullptr;
  std::string missionText;
  std::vector<std::string> lines;
  eng::LogSink previousSink;
  std::vector<eng::Color> saved_;
};

TEST_F(StageManagerTest, PicksTheEntryByTheRemoteOrderAndReplacesThePreviousStage) {
  // With three entries, counts 0 to 4 give: 2, then 1, then 4 mod 3 = 1, then -2 + 3 = 1, and at
  // count 4 the four-item list starts again with 2.
  config->StageIndexList.Value = {2, 1, 4, -2};
  EXPECT_EQ(stages->stageCount, 3);
  // A Ref turns false once its object is destroyed, which a plain pointer could not show. It is
  // taken now so the end of the first stage can be watched after the second is created.
  eng::Ref<eng::GameObject> first(stages->CreateStage(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name, "ButtSlapStage");
  EXPECT_EQ(g_created.back().targetIndex, 2);  // entry 2
  EXPECT_EQ(stages->GetStageId(2), 4);         // before reducing to the catalogue

  eng::Ref<eng::GameObject> second(stages->CreateStage(1));
  EXPECT_EQ(g_created.back().kind, StageType::Pipe);
  EXPECT_TRUE(first);  // destroyed at the end of the frame
  world.Frame();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(stages->currentStage.Get(), second.Get());

  stages->CreateStage(2);  // 4 mod 3
  EXPECT_EQ(g_created.back().targetIndex, 1);
  stages->CreateStage(3);  // -2 reduces to 1
  EXPECT_EQ(g_created.back().targetIndex, 1);
  stages->CreateStage(4);  // the list wraps
  EXPECT_EQ(g_created.back().targetIndex, 2);
}

TEST_F(StageManagerTest, DebugStagePlaysAtEveryCount) {
  stages->isDebug = true;
  // 74 and 75 lie on either side of the point where the built-in order list starts again, so
  // neither the position nor the wrap may affect the debug stage.
  for (int level : {0, 1, 74, 75, 100000}) {
    stages->CreateStage(level);
    EXPECT_EQ(g_created.back().kind, StageType::Pipe) << level;
    EXPECT_EQ(g_created.back().targetIndex, 7) << level;
  }
}

TEST_F(StageManagerTest, MissionLineRules) {
  config->StageIndexList.Value = {0, 1};
  stages->CreateStage(0);  // ButtSlap has a line
  EXPECT_TRUE(group->activeSelf());
  EXPECT_EQ(missionText, "Slap the butt!");
  stages->CreateStage(1);  // Pipe has none
  EXPECT_FALSE(group->activeSelf());
  // Changed between two stages: the switch is looked at for each creation, so ButtSlap, which had
  // its line a moment ago, now hides the group.
  config->MissionTextShow.Value = false;
  stages->CreateStage(0);
  EXPECT_FALSE(group->activeSelf());
}

TEST_F(StageManagerTest, LightingFoundAtStartIsRestoredBeforeEachStage) {
  stages->CreateStage(0);
  stages->CreateStage(1);
  ASSERT_EQ(g_created.size(), 2u);
  // The first stage set custom lighting; the second was copied in under the scene's own.
  EXPECT_EQ(g_created[1].skyAtCreation, eng::Color(0.1f, 0.2f, 0.3f, 1.0f));
  EXPECT_TRUE(g_created[1].fogAtCreation);
  // The second stage has just set distance 50 and intensity 1, so the values checked next can only
  // come from this call.
  stages->SetUpLight();
  EXPECT_EQ(RenderSettings::shadowDistance, 30.0f);
  EXPECT_EQ(RenderSettings::reflectionIntensity, 0.5f);
}

TEST_F(StageManagerTest, PerKindSingletonRules) {
  eng::Ref<ButtSlapStageManager> first = ButtSlapStageManager::Singleton;
  ASSERT_TRUE(first);
  auto& dupGo = eng::GameObject::Create("dup");
  dupGo.AddComponent<ButtSlapStageManager>();
  eng::Ref<eng::GameObject> dup(dupGo);
  world.Frame();
  // The duplicate goes with its whole game object, not just the component, and the registered
  // manager is left in place.
  EXPECT_FALSE(dup);  // a duplicate destroys its own object
  EXPECT_EQ(ButtSlapStageManager::Singleton.Get(), first.Get());

  auto& t1 = eng::GameObject::Create("t1").AddComponent<ThrowStageManager>();
  auto& t2 = eng::GameObject::Create("t2").AddComponent<ThrowStageManager>();
  eng::Ref<ThrowStageManager> stays(t2);
  world.Frame();
  EXPECT_TRUE(stays);  // alive, but not the registered one
  EXPECT_EQ(ThrowStageManager::Singleton.Get(), &t1);
}

TEST_F(StageManagerTest, MissingStageManagerOrEmptyCatalogueIsLoggedNotFatal) {
  config->StageIndexList.Value = {0};
  // Takes effect at once, unlike the destruction that waits for a frame, so the kind has no
  // manager by the time CreateStage asks for one.
  DestroyNow(ButtSlapStageManager::Singleton->gameObject());
  EXPECT_EQ(stages->CreateStage(0), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("ButtSlap"), std::string::npos);

  // Stands for an empty catalogue although _stages still holds three entries: the choice goes by
  // this count. The outcome is a null stage, a hidden mission group and one more log line.
  stages->stageCount = 0;
  EXPECT_EQ(stages->CreateStage(0), nullptr);
  EXPECT_FALSE(group->activeSelf());
  EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
}  // namespace mischief
