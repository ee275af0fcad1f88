/*
 * Checks the store of remote settings: its built-in defaults, and its life as a single instance
 * across scene loads. The first test walks the entries and compares names, types, values and order
 * with a fixed table. The second loads scenes one after another and changes one value, so that the
 * original store can be told from a newly made one.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/World.h"
#include "game/services/RemoteConfigDataStore.h"

namespace mischief {
namespace {

using Default = std::variant<int, float, bool, std::string, std::vector<int>>;

TEST(RemoteConfigDataStoreTest, TwentyKeysWithTheirDefaultsInDeclarationOrder) {
  eng::World world;
  auto& store = eng::GameObject::Create("RemoteConfig").AddComponent<RemoteConfigDataStore>();
  std::vector<std::pair<std::string, Default>> seen;
  // The entries have different value types, so the generic lambda is compiled for each and wraps
  // the value in one variant.
  store.ForEachEntry([&](auto& e) { seen.emplace_back(e.PropertyName, Default(e.Value)); });

  // Stage numbers may repeat, and their order matters: 12 appears three times.
  const std::vector<int> stageOrder = {32, 34, 38, 12, 13, 14, 20, 40, 36, 44, 42, 8,  5,  21, 46,
                                       23, 50, 48, 4,  15, 17, 19, 6,  10, 9,  0,  1,  7,  12, 13,
                                       14, 20, 16, 2,  18, 11, 8,  5,  21, 22, 23, 49, 3,  4,  15,
                                       17, 19, 6,  10, 9,  31, 33, 37, 12, 13, 14, 20, 39, 35, 43,
                                       41, 8,  5,  21, 45, 23, 50, 47, 4,  15, 17, 19, 6,  10, 9};
  // The types count as much as the values: variants holding different alternatives are unequal, so
  // an int 1 would not match the 1.0f of "InterstitialInterval".
  const std::vector<std::pair<std::string, Default>> expected = {
      {"InterstitialFirstShow", 1},
      {"InterstitialInterval", 1.0f},
      {"StageIndexList", stageOrder},
      {"PushTextNumberList", std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}},
      {"PushHourList", std::vector<int>{12, 24, 48, 72, 96, 120, 144, 168}},
      {"PushTimeDecreasing", 6},
      {"ReviewPopShowLevel", 4},
      {"FailurePanelPattern", 1},
      {"RoomBtnFirstShow", 9999},
      {"MissionTextShow", true},
      {"MinigameReward", true},
      {"ActiveDigHoleStepInterstitial", false},
      {"ActiveClearEffect", true},
      {"AutoNextStage", true},
      {"ClearEffDelay", 2.0f},
      {"ClearDelayAfterEff", 2.0f},
      {"StageOrderPattern", 0},
      {"BonusStageON", false},
      {"RankViewON", true},
      {"PushIcon", std::string("icon_s")},
  };
  // Stops here if the sizes differ, since the loop indexes both lists.
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen[i].first, expected[i].first) << i;
    EXPECT_TRUE(seen[i].second == expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(stageOrder.size(), 75u);
  EXPECT_EQ(RemoteConfigDataStore::reloadCountMAX, 5);
  // No frame has run, so this is the state of a store that has just been added: nothing fetched
  // and no reload counted.
  EXPECT_EQ(store.reloadCount, 0);
  EXPECT_FALSE(store.IsAlreadyFetched());
}

TEST(RemoteConfigDataStoreTest, SurvivesSceneLoadsAndALaterStoreDestroysItself) {
  eng::World world;
  world.RegisterScene("Loader", [](eng::World&) {
    auto& s = eng::GameObject::Create("RemoteConfig").AddComponent<RemoteConfigDataStore>();
    s._IsDebug = true;  // scene data; cleared when the store starts
  });
  world.RegisterScene("GameScene", [](eng::World&) {});
  // Asking for the instance does not create one, so callers have to expect null before the loader
  // scene has run.
  EXPECT_EQ(RemoteConfigDataStore::Instance(), nullptr);  // readers may test for a store
  world.LoadSceneNow("Loader");
  eng::Ref<RemoteConfigDataStore> first(RemoteConfigDataStore::Instance());
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->_IsDebug);
  // The default is true, so false marks this store; a replacement would show true again in the
  // checks below.
  first->MissionTextShow.Value = false;  // as a fetch would

  // LoadScene only requests the change, and the following frame carries it out; LoadSceneNow above
  // needs no frame.
  world.LoadScene("GameScene");
  world.Frame();
  ASSERT_TRUE(first);
  EXPECT_EQ(RemoteConfigDataStore::Instance(), first.Get());
  EXPECT_FALSE(RemoteConfigDataStore::Instance()->MissionTextShow.Value);

  // Loading the scene that holds a store again makes a duplicate, which goes away.
  world.LoadScene("Loader");
  world.Frame();
  // The first frame loads the scene and the second lets the duplicate's removal finish before
  // stores are counted.
  world.Frame();
  EXPECT_EQ(world.FindObjectsOfType<RemoteConfigDataStore>().size(), 1u);
  // The older store wins: the instance and its changed value must both be the original's.
  EXPECT_EQ(RemoteConfigDataStore::Instance(), first.Get());
  EXPECT_FALSE(first->MissionTextShow.Value);
}

}  // namespace
}  // namespace mischief
