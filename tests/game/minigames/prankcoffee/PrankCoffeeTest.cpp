/*
 * Plays the coffee prank from the victim's data to the result, and checks the colour layer's
 * pixels on their own. The game tests start a stage with one victim, wait for the bottle menu and
 * tap a bottle; from there the game runs by itself through pour and stir to Win or GameOver. The
 * timings are measured from the tap and from the start of the pour, so the steps of a test depend
 * on their order. The last test hands the same course to the autoplay bot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/prankcoffee/PrankCoffeeAutoplay.h"
#include "game/minigames/prankcoffee/PrankCoffeeStageManager.h"
#include "game/minigames/prankcoffee/RegisterPrankCoffee.h"
#include "game/toolkit/MetaballParticleClass.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::prankcoffee {
namespace {

TEST(PrankCoffeeData, AVictimOutsideTheCastIsRefusedAndTheCatalogueHasEach) {
  // The two values lie just outside either end of the valid range, 0 to VICTIM_COUNT - 1.
  for (int index : {-1, VICTIM_COUNT}) {
    PrankCoffeeDataSet d;
    const json j = {{"TargetIndex", index}};
    try {
      ReadRecord(&j, d, Where{"catalogue.json", 4, "dataSet"});
      ADD_FAILURE() << index << " accepted";
    } catch (const DataError& e) {
      // The field is the prefix given in Where, joined by a dot to the name of the record's
      // member.
      EXPECT_EQ(e.field, "dataSet.TargetIndex");
    }
  }
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  // One counter per victim, indexed directly by TargetIndex, so this relies on the range check
  // tested above.
  std::vector<int> seen(VICTIM_COUNT, 0);
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::PrankCoffee)
      ++seen[size_t(s.DataSet<PrankCoffeeDataSet>().TargetIndex)];
  for (int n : seen) EXPECT_GE(n, 1);
}

TEST(PrankCoffeeLayer, ThePouredColourLiesAboveASoftWave) {
  const eng::Color c0(0.2f, 0.1f, 0.0f, 1), c1(1.0f, 0.0f, 0.0f, 1);
  auto tex = PrankCoffeeGameManager::LayerTexture(c0, c1);
  ASSERT_EQ(tex->width(), 100);
  ASSERT_EQ(tex->height(), 100);
  // Column 0: w = 0, so rows up to 70 are coffee, above 80 the poured colour, 75 half way.
  EXPECT_NEAR(tex->GetPixel(0, 69).r, 0.2f, 0.01f);
  EXPECT_NEAR(tex->GetPixel(0, 81).r, 1.0f, 0.01f);
  // Half way between the reds 0.2 and 1.0 is 0.6.
  EXPECT_NEAR(tex->GetPixel(0, 75).r, 0.6f, 0.01f);
  // Column 5: w = sin(pi / 2) = 1, the wave 2 rows higher.
  EXPECT_NEAR(tex->GetPixel(5, 71).r, 0.2f, 0.01f);
  // With the ramp moved up to rows 72 to 82, its middle is row 77. Without the wave that row would
  // be seven tenths of the way, about 0.76, so this pixel shows that the shift took place.
  EXPECT_NEAR(tex->GetPixel(5, 77).r, 0.6f, 0.01f);
}

class PrankCoffeeTest : public mischief::testing::KindFixture<PrankCoffeeStageManager> {
 protected:
  PrankCoffeeTest() : KindFixture(&RegisterPrankCoffee) {}

  void StartVictim(int index = 0) { StartWith(std::vector<PrankCoffeeDataSet>{{index}}); }
  DefaultSelectMenuGameUI& Menu() { return *Game().gameUI; }
  // Gives the first bottle of the wanted sort, or -1 if there is none. Choose() casts the index to
  // size_t without a check, so callers count on the menu holding both sorts.
  int BottleOf(bool prank) {
    for (size_t i = 0; i < Game().prankBottles.size(); ++i)
      if (Game().prankBottles[i]->isPrankLiquid == prank) return int(i);
    return -1;
  }
  // Taps the menu element with the bottle's index, which works because the menu lists its elements
  // in the order of prankBottles. POP_SECONDS passes first, so game time has moved on when this
  // returns.
  void Choose(int index) {
    RunFor(ButtonElement::POP_SECONDS);
    TapUi(Menu().selectableElementList[size_t(index)]->gameObject());
  }
};

TEST_F(PrankCoffeeTest, TheIntroEndsInTheMenuOfThreeBottlesWithOnePrank) {
  StartVictim(1);
  EXPECT_EQ(Game().victims[1]->gameObject().activeSelf(), true);
  EXPECT_FALSE(Game().victims[0]->gameObject().activeSelf());
  RunFor(0.1);
  EXPECT_EQ(Game().gameState(), GameState::Prepare);
  EXPECT_FLOAT_EQ(Game().percentLiquid, 0.2f);
  for (const auto& b : Game().prankBottles) EXPECT_FALSE(b->gameObject().activeSelf());
  StartPlaying();
  ASSERT_EQ(Menu().selectableElementList.size(), 3u);
  int pranks = 0;
  for (const auto& b : Game().prankBottles) pranks += b->isPrankLiquid;
  EXPECT_EQ(pranks, 1);
}

TEST_F(PrankCoffeeTest, ThePrankBottlePoursForTwoSecondsStirsAndWins) {
  StartVictim();
  StartPlaying();
  Choose(BottleOf(true));
  // Read after Choose(), so that its wait before the tap is not counted in the 3 s to the pour.
  const double chosen = Since();
  PrankBottle& bottle = *Game().currentBottle;
  EXPECT_TRUE(bottle.gameObject().activeSelf());
  EXPECT_FALSE(Game().isFillWrong);
  // 1.5 s in, 1.5 s to the pour: then it fills for 2 s.
  ASSERT_TRUE(RunUntil([&] { return Game().isFillingLiquid; }, 4.0));
  EXPECT_NEAR(Since() - chosen, 3.0, 0.05);
  const double pourAt = Since();
  RunFor(1.0);
  // From 0.1 the level rises by 0.12 a second and the alpha by 0.5 a second, so one second into
  // the pour they are 0.22 and 0.5.
  EXPECT_NEAR(Game().percentLiquid, 0.1f + 0.12f * 1.0f, 0.01f);
  EXPECT_NEAR(Game().texAlpha, 0.5f * 1.0f, 0.01f);
  ASSERT_TRUE(RunUntil([&] { return !Game().isFillingLiquid; }, 2.0));
  EXPECT_NEAR(Since() - pourAt, 2.0, 0.05);
  // Drops of the bottle's colour have poured.
  EXPECT_GT(bottle.droplet->Poured(), 30);
  // The stir starts 0.5 s later and runs 2 s; the layer's alpha ends at exactly 0.
  ASSERT_TRUE(RunUntil([&] { return Game().IsMixing(); }, 1.0));
  EXPECT_NEAR(Since() - pourAt, 2.5, 0.05);
  ASSERT_TRUE(RunUntil([&] { return !Game().IsMixing(); }, 2.5));
  EXPECT_NEAR(Since() - pourAt, 2.5 + 2.0, 0.05);
  // The last frame's remaining time is below zero: the layer's alpha stops at 0, not under it.
  EXPECT_EQ(Game().coffeeLiquidInside->rend->material().GetFloat(Liquid::TEX_ALPHA), 0.0f);
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 8.0));
  // The face took the bottle's face colour; the fire of this victim played.
  EXPECT_TRUE(Game().effectFire);
  RunFor(1.5);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_EQ(Count("failure_shown"), 0);
}

TEST_F(PrankCoffeeTest, AHarmlessBottleLosesAndASecondChoiceIsIgnored) {
  StartVictim(2);
  StartPlaying();
  const int harmless = BottleOf(false);
  Choose(harmless);
  EXPECT_TRUE(Game().isFillWrong);
  PrankBottle* first = Game().currentBottle.Get();
  // Passes as soon as one sign of a closing menu shows: the root is off, the first element is off,
  // or it has shrunk below 0.99 of its size.
  EXPECT_FALSE(Menu().buttonRoot->activeInHierarchy() &&
               Menu().selectableElementList[0]->gameObject().activeInHierarchy() &&
               Menu().selectableElementList[0]->transform().localScale().x > 0.99f);
  // Calls the handler directly, since a tap might not reach a closing menu. The prank bottle is
  // the telling choice: were it accepted, the loss expected below would turn into a win.
  Game().SelectedBottle(*Game().prankBottles[size_t(BottleOf(true))]);
  EXPECT_EQ(Game().currentBottle.Get(), first);
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::GameOver; }, 15.0));
  RunFor(1.5);
  EXPECT_EQ(Count("clear_shown"), 0);
}

TEST_F(PrankCoffeeTest, AnEffectOrFaceIndexPastTheListsPlaysTheFirstWithALogLine) {
  StartVictim();
  StartPlaying();
  // Both indexes are set after the start, which has already shown victim 0, and before the choice,
  // so that the effects of the chosen bottle are looked up with them.
  Game().faceMaterialIndex = 7;
  Game().targetIndex = 9;
  Choose(BottleOf(true));
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 15.0));
  EXPECT_EQ(Game().effectFire.Get(), Game().currentBottle->effectFires[0].Get());
  EXPECT_TRUE(Logged("PrankCoffee"));
}

TEST_F(PrankCoffeeTest, TheBotPicksThePrankAndWinsOrAHarmlessOneToLose) {
  for (bool lose : {false, true}) {
    SCOPED_TRACE(lose ? "to lose" : "to win");
    StartVictim(lose ? 1 : 0);
    PrankCoffeeAutoplay bot;
    if (lose) {
      EXPECT_TRUE(bot.PlayToLose());
    }
    ASSERT_TRUE(RunUntil(
        [&] {
          // The bot acts inside the condition, so it gets a step each time RunUntil tests for a
          // result.
          bot.Step(world, finger);
          return Game().HasResult();
        },
        25.0));
    EXPECT_EQ(Game().gameState(), lose ? GameState::GameOver : GameState::Win);
    EXPECT_EQ(Game().currentBottle->isPrankLiquid, !lose);
  }
}

}  // namespace
}  // namespace mischief::prankcoffee
