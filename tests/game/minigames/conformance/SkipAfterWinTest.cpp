// Every registered kind, played by its bot through pointer input in the real game scene: once
// the stage is won the skip button is gone, and a press where it stood counts nothing, so the
// level is counted once when its clear screen moves on, with its coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/RectTransform.h"
#include "game/core/BaseGameManager.h"
#include "game/core/ProgressValues.h"
#include "game/core/TotalCoinObserver.h"
#include "game/minigames/KindList.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief::testing {
namespace {

std::vector<std::string> RegisteredKinds() {
  KindRegistry::Clear();
  RegisterAllKinds();
  std::vector<std::string> kinds;
  for (const KindModule& m : KindRegistry::All()) kinds.push_back(m.name);
  KindRegistry::Clear();
  return kinds;
}

class SkipAfterWin : public MiniGameFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  SkipAfterWin() : MiniGameFixture(&RegisterAllKinds, "skipwin") {
    world.System<eng::PhysicsWorld>();
  }
};

TEST_P(SkipAfterWin, TheSkipButtonGoesOnceTheStageIsWon) {
  GameContent::Load();
  StageCatalogue catalogue = GameContent::Catalogue();
  const StageType kind = *ParseStageType(GetParam());
  std::erase_if(catalogue.stages, [&](const StageData& s) { return s._type != kind; });
  catalogue.debugStage.reset();
  ASSERT_FALSE(catalogue.stages.empty());
  Start(catalogue, [](RemoteConfigDataStore& c) { c.RankViewON.Value = false; });
  eng::GameObject* skip = world.Find("_SkipBtn");
  ASSERT_NE(skip, nullptr);
  EXPECT_TRUE(skip->activeInHierarchy());
  const eng::Vec2 at = skip->GetComponent<eng::RectTransform>()->ScreenCenter();

  auto bot = AutoplayRegistry::Create(GetParam());
  ASSERT_TRUE(bot);
  auto won = [] {
    BaseGameManager* g = BaseGameManager::Instance();
    return g && g->gameState() == GameState::Win;
  };
  for (int i = 0; i < 60 * 120 && !won(); ++i) {
    bot->Step(world, finger);
    Frame();
  }
  ASSERT_TRUE(won()) << "the bot did not win";
  EXPECT_FALSE(skip->activeInHierarchy());
  ASSERT_EQ(Count("clear_shown"), 0) << "the kind reports its win at once: nothing to check";
  finger.Tap(at);
  Frame();
  ASSERT_TRUE(RunUntil([&] { return Count("clear_shown") == 1; }, 30.0));
  EXPECT_EQ(ClearedLevel::Value, 0);
  ASSERT_TRUE(RunUntil([] { return ClearedLevel::Value == 1; }, 10.0));
  EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 50);
  EXPECT_EQ(Count("level_start"), 2);
  EXPECT_TRUE(skip->activeInHierarchy());  // the next level offers it again
}

INSTANTIATE_TEST_SUITE_P(Kinds, SkipAfterWin, ::testing::ValuesIn(RegisteredKinds()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace mischief::testing
