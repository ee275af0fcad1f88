/*
 * Tests the coffee stage from its JSON to its result. Layouts with impossible geometry must be
 * refused with the field at fault, and the shipped levels must be won by the autoplay bot and lost
 * when nobody carves. The other tests start a level, pick a liquid in the menu, and then drive the
 * cup, camera, finger or emitters directly. Picking comes first because play, and with it carving,
 * begins after the choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "game/core/LevelLayouts.h"
#include "game/minigames/makecoffee/MakeCoffeeAutoplay.h"
#include "game/minigames/makecoffee/MakeCoffeeLevel.h"
#include "game/minigames/makecoffee/MakeCoffeeStageManager.h"
#include "game/minigames/makecoffee/RegisterMakeCoffee.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::makecoffee {
namespace {

// The level test compares this list's length with the registry, so a newly shipped level fails
// there until it is added here.
const std::vector<std::string> LEVELS = {"level01_straight", "level02_shelf", "level03_two_taps",
                                         "level04_zigzag"};

// The good layout is parsed first, so the refusals below can be put down to what each case
// changes. The rock spans y 4.5 to 5.5 on the straight drop from 8.6 to 1.3, and the error names
// path[1], the point that ends the blocked segment. A path ending at x 2 with the cup at 0 is
// reported at that same point.
TEST(MakeCoffeeLayoutCheck, APathIntoARockOrACupOutsideOrAHoleThroughIsRefused) {
  const std::string good = R"({"emitters": [{"x": 0, "path": [[0, 8.6], [0, 1.3]]}], "cupX": 0})";
  EXPECT_NO_THROW(ParseLayout<MakeCoffeeLayout>(good, "ok.json"));
  struct Case {
    const char* json;
    const char* field;
  };
  const Case bad[] = {
      {R"({"emitters": [], "cupX": 0})", "emitters"},
      {R"({"emitters": [{"x": 0, "path": [[0, 8.6], [0, 1.3]]}], "cupX": 3.5})", "cupX"},
      {R"({"emitters": [{"x": 0, "path": [[0, 8.6], [0, 1.3]]}], "cupX": 0,
           "rocks": [{"center": [0, 5], "size": [1, 1]}]})",
       "emitters[0].path[1]"},
      {R"({"emitters": [{"x": 0, "path": [[0, 8.6], [2, 1.3]]}], "cupX": 0})",
       "emitters[0].path[1]"},
      {R"({"emitters": [{"x": 0, "path": [[0, 8.6], [0, 1.3]]}], "cupX": 0,
           "holes": [{"center": [2, 5], "radius": 4}]})",
       "holes[0]"},
      {R"({"emitters": [{"x": 0, "path": [[0, 8.6], [0, 1.3]]}], "cupX": 0,
           "checkpoints": [3]})",
       "checkpoints[0]"},
  };
  for (const Case& c : bad) {
    try {
      ParseLayout<MakeCoffeeLayout>(c.json, "bad.json");
      // ADD_FAILURE lets the loop carry on, so one wrongly accepted layout does not hide the cases
      // after it.
      ADD_FAILURE() << c.json << " accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.field, c.field) << c.json;
      EXPECT_EQ(e.file, "bad.json");
    }
  }
}

class MakeCoffeeTest : public mischief::testing::KindFixture<MakeCoffeeStageManager> {
 protected:
  MakeCoffeeTest() : KindFixture(&RegisterMakeCoffee) {}
  DefaultSelectMenuGameUI& Menu() { return *Game().gameUI; }
  // The wait runs 0.1 s past POP_SECONDS before tapping. The index is not checked, so it must
  // exist in the menu's list.
  void Choose(int index) {
    RunFor(ButtonElement::POP_SECONDS + 0.1);
    TapUi(Menu().selectableElementList[size_t(index)]->gameObject());
  }
};

// Every shipped level is won by the bot carving its paths, and none without carving: the pour
// then piles on the ground, expires, and the level reports a loss instead of hanging.
class MakeCoffeeLevelTest : public MakeCoffeeTest,
                            public ::testing::WithParamInterface<std::string> {};

TEST_P(MakeCoffeeLevelTest, WonByCarvingItsPathsAndLostWithout) {
  ASSERT_EQ(LevelLayouts::Names(StageType::MakeCoffee).size(), LEVELS.size());
  {
    const std::string level = GetParam();
    StartLevels({level});
    MakeCoffeeAutoplay bot;
    // The bot starts at the menu and has to make the choice itself. HasResult ends the wait on a
    // loss as well, so the outcome is checked separately.
    ASSERT_TRUE(RunUntil(
        [&] {
          bot.Step(world, finger);
          return Game().HasResult();
        },
        40.0));
    EXPECT_EQ(Game().gameState(), GameState::Win);
    // The cut count shows that the win came with carving and not from the pour alone.
    EXPECT_GT(Game().destructible->CutCount(), 10);

    // The level is started afresh, so the ground the bot carved does not carry over.
    StartLevels({level});
    Choose(0);
    ASSERT_TRUE(RunUntil([&] { return Game().HasResult(); }, 40.0));
    EXPECT_EQ(Game().gameState(), GameState::GameOver);
    EXPECT_EQ(Game().countCheckCamera, 0);
    EXPECT_GT(Game().theLiquid->progress, 0.9f);  // not a drop in the cup
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, MakeCoffeeLevelTest, ::testing::ValuesIn(LEVELS),
                         [](const auto& info) { return info.param; });

TEST_F(MakeCoffeeTest, TheCupWinsOnItsFiftyFirstDropAndTheCheckpointsSixSecondsAfterTheLast) {
  StartLevels({"level01_straight"});
  Choose(0);
  ASSERT_TRUE(Game().IsPlaying());
  LiquidCoffee& cup = *Game().theLiquid;
  eng::Collider2D& drop = *cup.gameObject().GetComponent<eng::BoxCollider2D>();
  EXPECT_FLOAT_EQ(cup.progress, 1.0f);
  // The trigger is called directly, using the cup's own collider as the drop, so the count does
  // not depend on physics. Progress falls from 1 by about 0.016 a call: 50 calls reach roughly 0.2
  // and the next about 0.184, below the limit.
  for (int i = 0; i < 50; ++i) cup.OnTriggerEnter2D(drop);
  Frame();
  EXPECT_TRUE(Game().IsPlaying());  // 0.2000008 is not yet below 0.2
  cup.OnTriggerEnter2D(drop);
  Frame();
  EXPECT_EQ(Game().gameState(), GameState::Win);

  StartLevels({"level01_straight"});
  Choose(0);
  // One call per listed camera position brings the camera to the bottom, which starts the second
  // way to win without filling the cup.
  for (size_t i = 0; i < Game().listCheckCameraPosWhilePlaying.size(); ++i)
    Game().MoveCameraWhilePlaying(0.0f);
  EXPECT_TRUE(Game().isCameraAtBottom);
  const double at = Since();
  ASSERT_TRUE(RunUntil([&] { return Game().HasResult(); }, 8.0));
  EXPECT_NEAR(Since() - at, 6.0, 0.05);
  EXPECT_EQ(Game().gameState(), GameState::Win);
}

TEST_F(MakeCoffeeTest, TheFingerCarvesOnlyWhilePlayingAndNeverFromTheMenu) {
  StartLevels({"level01_straight"});
  const eng::Camera& cam = *Game().mainCamera->GetComponent<eng::Camera>();
  // The area taken before any input is the baseline for all three checks.
  const float area = Game().destructible->Ground()->Area();
  // Before the choice: a drag over the ground carves nothing.
  Drag(cam, eng::Vec3(0.0f, 5.0f, 0.0f), eng::Vec3(1.0f, 4.0f, 0.0f));
  EXPECT_FLOAT_EQ(Game().destructible->Ground()->Area(), area);
  // The menu tap itself carves nothing either, even with the ground under it.
  Choose(0);
  EXPECT_FLOAT_EQ(Game().destructible->Ground()->Area(), area);
  Drag(cam, eng::Vec3(0.0f, 5.0f, 0.0f), eng::Vec3(1.0f, 4.0f, 0.0f));
  // The drag is about 1.41 long, so losing more than 1.0 of area demands a broad cut rather than a
  // thin scratch.
  EXPECT_LT(Game().destructible->Ground()->Area(), area - 1.0f);
}

TEST_F(MakeCoffeeTest, ACustomDropPoursAThirdAtHalfSizeAndWaterTurnsWhite) {
  StartLevels({"level03_two_taps"});
  ASSERT_EQ(Game().liquidGenerators.size(), 2u);
  Choose(3);  // the liquid with drops of its own
  for (const auto& e : Game().liquidGenerators) {
    EXPECT_EQ(e->DefaultCount, DROPS_PER_EMITTER / 3);
    EXPECT_FLOAT_EQ(e->size, DROP_SIZE * 0.5f);
  }
  // The second emitter pours white whatever was chosen, while the first takes the colour of the
  // chosen liquid, entry 3.
  EXPECT_EQ(Game().liquidGenerators[1]->FillColor, eng::Color(1.0f));
  EXPECT_EQ(Game().liquidGenerators[0]->FillColor, Game().liquidDatas[3]->liquidColor);
  RunFor(0.5 + 0.2);
  EXPECT_GT(Game().LiveDrops(), 0);
}

}  // namespace
}  // namespace mischief::makecoffee
