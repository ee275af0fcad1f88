#include <gtest/gtest.h>

#include <string>

#include "game/core/StageCatalogue.h"
#include "game/core/Stores.h"
#include "game/minigames/KindList.h"
#include "game/minigames/graffiti/CarGraffitiManager.h"
#include "tests/game/minigames/support/MiniGameFixture.h"

namespace mischief {
void RegisterGraffiti();
}

namespace mischief::graffiti {
namespace {

constexpr double FRAME = 1.0 / 60.0;

TEST(GraffitiCatalogue, EntriesMustNameASetAndAnOwner) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  int n = 0;
  for (const StageData& s : c.stages) n += s.Type() == StageType::Graffiti;
  EXPECT_GE(n, 3);
  const Where w{"c.json", 4, "dataSet"};
  EXPECT_THROW((GraffitiDataSet{AssetRef{"Graffiti/Nope"}, 0}.Check(w)), DataError);
  EXPECT_THROW((GraffitiDataSet{AssetRef{"Graffiti/Lol"}, 3}.Check(w)), DataError);
  EXPECT_NO_THROW((GraffitiDataSet{AssetRef{"Graffiti/Heart"}, 2}.Check(w)));
}

class GraffitiTest : public mischief::testing::MiniGameFixture {
 protected:
  GraffitiTest() : MiniGameFixture(&RegisterGraffiti, "graffiti") {}
  void StartPlaying(const std::function<void(RemoteConfigDataStore&)>& configure = {}) {
    StageCatalogue catalogue;
    StageData entry;
    entry._type = StageType::Graffiti;
    entry.SetDataSet(GraffitiDataSet{AssetRef{"Graffiti/Lol"}, 1});
    catalogue.stages.push_back(entry);
    Start(catalogue, configure);
    ASSERT_TRUE(RunUntil([&] { return Game().IsPlaying(); }, 4.0));
  }
  CarGraffitiManager& Game() { return *CarGraffitiManager::GetInstance(); }
  eng::Vec2 Street() const { return {240.0f, 540.0f}; }
};

// The set's three pieces are in and summed (1.2 s each); only the chosen owner shows.
TEST_F(GraffitiTest, TheStageSumsItsPiecesAndShowsTheChosenOwner) {
  StartPlaying();
  ASSERT_EQ(Game().graffiti.size(), 3u);
  EXPECT_FLOAT_EQ(Game().graffitiFinishTime, 3 * 1.2f);
  EXPECT_EQ(Game().target.Get(), Game().targets[1].Get());
  EXPECT_FALSE(Game().targets[0]->gameObject().activeSelf());
  EXPECT_TRUE(Game().targets[1]->gameObject().activeSelf());
}

// Looks come after 2 s and 3 s of calm in turn; the danger window opens 0.9 s into a look
// ("!" at once, the turn after 0.5 s, danger 0.4 s later) and closes at 1.7 s.
TEST_F(GraffitiTest, TheOwnerLooksBackOnItsTimesWithAWarningFirst) {
  StartPlaying();
  CarGraffitiTarget& owner = *Game().target;
  ASSERT_TRUE(RunUntil([&] { return owner.mode != CarGraffitiTarget::State::stop; }, 3.0));
  EXPECT_TRUE(owner.exclamation->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return owner.mode == CarGraffitiTarget::State::stop; }, 3.0));
  EXPECT_EQ(Game().lockBackCount, 1);
  EXPECT_FLOAT_EQ(Game().CalmTime(), 3.0f);
  ASSERT_TRUE(RunUntil([&] { return owner.mode != CarGraffitiTarget::State::stop; }, 4.0));
  EXPECT_FLOAT_EQ(Game().CalmTime(), 3.0f);
}

// Holding the finger through a look is caught in the danger window: the failure screen 1.5 s
// later. Letting go never loses.
TEST_F(GraffitiTest, SprayingWhileSeenIsCaught) {
  StartPlaying();
  finger.Down(Street());
  ASSERT_TRUE(RunUntil([&] { return Game().mode == CarGraffitiManager::State::end; }, 6.0));
  const double caught = world.clock.Time();
  EXPECT_EQ(Game().gameState(), GameState::GameOver);
  EXPECT_EQ(Game().target->mode, CarGraffitiTarget::State::locate);
  EXPECT_NEAR(Game().target->time, 0.5f + 0.4f, 3 * FRAME);  // the window had just opened
  ASSERT_TRUE(RunUntil([this] { return TimeOf("fail_shown") > 0; }, 3.0));
  EXPECT_NEAR(TimeOf("fail_shown") - caught, 0.5 + 1.0, 3 * FRAME);
  EXPECT_EQ(Count("clear_shown"), 0);
}

TEST_F(GraffitiTest, SprayingOnlyWhileCalmFinishesTheGraffiti) {
  StartPlaying();
  double finished = -1.0;
  for (int frame = 0; frame < 60 * 30 && finished < 0; ++frame) {
    const bool calm = Game().target->mode == CarGraffitiTarget::State::stop &&
                      Game().CalmTime() - Game().time > 0.3f;
    if (calm && !finger.IsDown()) finger.Down(Street());
    if (!calm && finger.IsDown()) finger.Up(Street());
    Frame();
    if (Game().mode == CarGraffitiManager::State::end) finished = world.clock.Time();
  }
  ASSERT_GT(finished, 0.0);
  EXPECT_EQ(Game().gameState(), GameState::Win);
  EXPECT_FLOAT_EQ(Game().bar->FillAmount(), 1.0f);
  ASSERT_TRUE(RunUntil([this] { return TimeOf("clear_shown") > 0; }, 3.0));
  EXPECT_NEAR(TimeOf("clear_shown") - finished, 0.1 + 1.0, 3 * FRAME);
  EXPECT_EQ(SaveStore().GetInt(CarGraffitiManager::TUTORIAL_KEY, 0), 1);
}

// With rewards off the rainbow is free: a tap turns the pieces rainbow and the button goes.
TEST_F(GraffitiTest, TheRainbowButtonIsFreeWithRewardsOff) {
  StartPlaying([](RemoteConfigDataStore& c) { c.MinigameReward.Value = false; });
  ButtonElement& b = *Game().rewardButton;
  EXPECT_FALSE(b.adMark->activeSelf());
  auto before = Game().graffiti[0]->sprite->texture;
  b.OnTouch.OnNext(true);
  EXPECT_TRUE(b.gameObject().activeSelf());  // nothing on the press
  b.OnTouch.OnNext(false);
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_NE(Game().graffiti[0]->sprite->texture, before);
}

}  // namespace
}  // namespace mischief::graffiti
