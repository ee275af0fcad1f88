/*
 * Plays shuffle stages through the fixture's finger and clock and checks the state, positions and
 * timing at each step. A stage goes from choosing an insect, through its hop into the middle box
 * and the swaps, to the tap on a box, which is carried to the victim and decides between win and
 * loss. ChooseInsect and RunToTap bring a stage to the point a test starts from, so they must run
 * before boxes are tapped. The last tests cover the autoplay bot, refused catalogue entries and
 * the shipped ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ShuffleFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "game/core/StageCatalogue.h"
#include "game/core/Stores.h"
#include "game/minigames/KindList.h"
#include "game/minigames/shuffle/ShuffleTemplate.h"
#include "tests/game/minigames/support/CatalogueRejects.h"

namespace mischief::shuffle::testing {
namespace {

// Tolerances below are given in frames because a change can be seen only after a frame has run;
// 2.5 frames are about 0.042 s.
constexpr double FRAME = 1.0 / 60.0;
using State = BugGameManager::State;
using ShuffleGame = ShuffleFixture;

// Counts the active victims; each activeSelf adds 0 or 1.
int Shown(const std::vector<eng::Ref<ShuffleTarget>>& targets) {
  int n = 0;
  for (const auto& t : targets) n += t->gameObject().activeSelf();
  return n;
}

TEST_F(ShuffleGame, InitShowsTheChosenVictimAndTheMenuOpensWithPlay) {
  StartWith({Stage({{0, 1, 0.6f}}, 2)});
  BugGameManager& g = Game();
  ASSERT_EQ(g.targets.size(), 3u);
  EXPECT_EQ(Shown(g.targets), 1);
  EXPECT_EQ(g.target.Get(), g.targets[2].Get());
  EXPECT_EQ(g.targetAnim.Get(), g.targets[2]->_Animator.Get());
  EXPECT_EQ(g.phone.Get(), g.targets[2]->_Phone.Get());
  EXPECT_EQ(g.faceTrans.Get(), g.targets[2]->_BugFace.Get());
  EXPECT_TRUE(GetBool(g.playerAnim, "Start"));
  EXPECT_EQ(g.mode, State::start);
  EXPECT_TRUE(g.bTutorialOn);
  EXPECT_FALSE(g.tutorialCanvas->activeSelf());
  EXPECT_EQ(g.dragHandler.Get(), LoopManager::Singleton->dragHandler.Get());
  ASSERT_EQ(g.throwItems.size(), 4u);
  for (const auto& item : g.throwItems) EXPECT_FALSE(item->gameObject().activeSelf());
  EXPECT_TRUE(g.throwItems[3]->isRewardedAds);
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  // Runs one frame past the half second, so the change from Prepare to Playing has already
  // happened when its time is read.
  RunUntil(0.5 + FRAME);
  EXPECT_NEAR(StateAt("Playing") - created, 0.5, 1.5 * FRAME);
  EXPECT_EQ(g.gameUI->selectableElementList.size(), 4u);
  EXPECT_EQ(g.Phase(), "Choose");
}

TEST_F(ShuffleGame, TheChosenInsectHopsIntoTheMiddleBoxAndTheSwapsFollow) {
  StartWith({Stage({{0, 2, 0.6f}})});
  ChooseInsect(1);
  BugGameManager& g = Game();
  ASSERT_TRUE(g.bug);
  EXPECT_EQ(g.bug.Get(), &g.throwItems[1]->gameObject());
  EXPECT_TRUE(g.bug->activeSelf());
  // The camera sets follow the stage: 0 after the choice, 1 while waiting for the tap, 2 once a
  // box is tapped and 3 at the outcome.
  EXPECT_EQ(g.gameCamera->currentSetNum, 0);
  EXPECT_TRUE(g.gameCamera->bMove);
  const double chosen = world.clock.Time();
  const eng::Vec3 o = g.bug->transform().position();
  const eng::Vec3 box = Box(1).transform().position();
  // Stops just short of the 1.5 s mark to show that the insect is not put in early; the next two
  // frames cross it.
  RunFor(1.5 - 2 * FRAME);
  EXPECT_NE(g.bug->transform().parent(), &Box(1).transform());
  RunFor(2 * FRAME);
  // Put in 1.5 s after the choice: now a child of the middle box, at its full size.
  ASSERT_EQ(g.bug->transform().parent(), &Box(1).transform());
  EXPECT_NEAR(g.bugScale, 1.0f, 1e-5f);
  // Halfway along the hop it has risen on a parabola leaving at 60 degrees, and shrunk by half.
  const float dz = box.z - o.z;
  // Solves y = a * z^2 + tan(60) * z for the curve that passes through the box at z = dz. With
  // both ends level and dz = 1, a is -1.732 and the height halfway is 0.866 - 0.433 = 0.433.
  const float a = (box.y - o.y - dz * 1.7320509f) / (dz * dz);
  // The frame that crosses the halfway point overshoots it a little, so the checks below use the z
  // actually reached and not dz / 2.
  RunUntil([&] { return g.bug->transform().position().z >= o.z + dz * 0.5f; });
  const float z = g.bug->transform().position().z - o.z;
  EXPECT_NEAR(g.bug->transform().position().y, o.y + a * z * z + 1.7320509f * z, 1e-4f);
  EXPECT_NEAR(g.bug->transform().lossyScale().x, 1.0f - z / dz, 0.02f);
  // The hop lasts dz / 0.7 s and lands on the box's point at no size.
  const double hopEnd = chosen + 1.5 + dz / 0.7;
  // With dz = 0.7, for instance, the hop would take one second. Two extra frames let the landing
  // settle before the exact zero scale is compared.
  RunFor(hopEnd - world.clock.Time() + 2 * FRAME);
  EXPECT_EQ(g.bug->transform().localScale(), eng::Vec3(0.0f));
  EXPECT_NEAR(glm::length(g.bug->transform().position() - box), 0.0f, 1e-4f);
  // The swap starts 0.4 s later.
  const float x0 = Box(0).transform().position().x;
  // The clock is already two frames past the landing, so this stops two frames before the swap is
  // due, and the six frames further down end four frames after it.
  RunFor(0.4 - 4 * FRAME);
  EXPECT_EQ(Box(0).transform().position().x, x0);
  RunFor(6 * FRAME);
  EXPECT_GT(Box(0).transform().position().x, x0);
}

// The 0.4 s pause after the hop is kept even with nothing to swap, hence the sum 1.5 + dz / 0.7 +
// 0.4.
TEST_F(ShuffleGame, AnEmptySwapListEndsTheShuffleRightAfterTheHop) {
  StartWith({Stage({})});
  ChooseInsect(0);
  // The tap helper runs two frames after the tap, so the choice is dated one frame back.
  const double chosen = world.clock.Time() - FRAME;
  // Has to be read now, while the insect still stands where the hop will start.
  const float dz = Box(1).transform().position().z - Game().bug->transform().position().z;
  ASSERT_TRUE(RunUntil([this] { return Game().mode == State::game; }, 5.0));
  EXPECT_NEAR(world.clock.Time() - chosen, 1.5 + dz / 0.7 + 0.4, 4 * FRAME);
}

// Boxes P and Q change places over T on arcs 0.3 deep on either side.
TEST_F(ShuffleGame, SwapsMoveTheBoxesNotTheEntries) {
  StartWith({Stage({{0, 2, 0.6f}, {1, 1, 0.3f}})});
  const eng::Vec3 p0 = Box(0).transform().position(), q0 = Box(2).transform().position();
  const eng::Vec3 m0 = Box(1).transform().position();
  ChooseInsect(0);
  // An exact comparison catches the first frame in which the box has moved at all; the start is
  // then taken as one frame earlier.
  ASSERT_TRUE(RunUntil([&] { return Box(0).transform().position().x != p0.x; }, 5.0));
  const double started = world.clock.Time() - FRAME;
  // Halfway: P is at the middle in x, 0.3 beyond its goal's z; Q 0.3 short of its own.
  RunFor(0.3 - FRAME);
  const double t = world.clock.Time() - started;
  // The depth of the arc follows half a sine wave over the 0.6 s swap: about 0.21 at 0.15 s, the
  // full 0.3 at 0.3 s and back to 0 at the end.
  const float arc = 0.3f * std::sin(3.14159265f * static_cast<float>(t) / 0.6f);
  EXPECT_NEAR(Box(0).transform().position().z, q0.z + arc, 0.02f);
  EXPECT_NEAR(Box(2).transform().position().z, p0.z - arc, 0.02f);
  EXPECT_NEAR(Box(0).transform().position().x, (p0.x + q0.x) * 0.5f, 0.03f);
  EXPECT_EQ(Box(0).transform().position().y, p0.y);
  ASSERT_TRUE(RunUntil([this] { return Game().mode == State::game; }, 5.0));
  // The boxes end exactly on each other's old places, so no error builds up over many swaps. Entry
  // 0 is still the same box, now standing elsewhere, which is why TapBox(i) follows a box and not
  // a place.
  EXPECT_EQ(Box(0).transform().position(), q0);
  EXPECT_EQ(Box(2).transform().position(), p0);
  EXPECT_EQ(Box(1).transform().position(), m0);  // swapped with itself: in place
}

TEST_F(ShuffleGame, TheShuffleEndTurnsTheVictimAndShowsTheHint) {
  RunToTap(Stage({{0, 1, 0.25f}}));
  BugGameManager& g = Game();
  EXPECT_EQ(g.gameCamera->currentSetNum, 1);
  EXPECT_TRUE(GetBool(g.targetAnim, "Idle"));
  EXPECT_TRUE(g.tutorialCanvas->activeSelf());
  EXPECT_EQ(g.Phase(), "Pick");
  eng::Transform& v = g.targetAnim->transform();
  // 180 degrees at 250 a second.
  RunFor(0.36);
  // At 250 degrees a second, 0.36 s give 90 degrees. The remainder folds whole turns away, so 270
  // and -90 count as the same angle; the 5 degrees allowed are a little over one frame of turning.
  EXPECT_NEAR(std::abs(std::remainder(v.localEulerAngles().y + 90.0f, 360.0f)), 0.0f, 5.0f);
  // Brings the total to 0.76 s, past the 0.72 s that the half turn needs, so the final angle can
  // be checked tightly.
  RunFor(0.4);
  EXPECT_NEAR(std::abs(std::remainder(v.localEulerAngles().y - 180.0f, 360.0f)), 0.0f, 1e-3f);
}

TEST_F(ShuffleGame, TheRightBoxGoesToTheVictimAndTheInsectOntoItsFace) {
  RunToTap(Stage({{0, 1, 0.25f}, {1, 2, 0.25f}}));
  BugGameManager& g = Game();
  // With the key gone, the 1 read after the tap must have been written by it; the default of -1
  // would show a missing key.
  SaveStore().DeleteKey(BugGameManager::KEY);
  // The insect went into entry 1 and stays with that box, so this is the winning tap wherever the
  // swaps have left it.
  TapBox(1);
  const double tapped = world.clock.Time() - FRAME;
  EXPECT_TRUE(g.bClear);
  EXPECT_EQ(g.mode, State::eat);
  EXPECT_EQ(g.gameState(), GameState::PreGameOver);
  EXPECT_TRUE(GetBool(g.playerAnim, "Dance"));
  EXPECT_FALSE(GetBool(g.playerAnim, "Miserable"));
  EXPECT_FALSE(g.tutorialCanvas->activeSelf());
  EXPECT_EQ(SaveStore().GetInt(BugGameManager::KEY, -1), 1);
  EXPECT_EQ(g.gameCamera->currentSetNum, 2);
  EXPECT_EQ(Boxes().GetSelectBox(), &Box(1));
  const eng::Vec3 other = Box(0).transform().position();

  // The selection move: 1 s, the others sliding away at 3 a second.
  ASSERT_TRUE(RunUntil([&] { return Boxes().IsSelectEnd(); }, 2.0));
  const double arrived = world.clock.Time();
  EXPECT_NEAR(arrived - tapped, 1.0, 2.5 * FRAME);
  // The tolerance of 0.06 leaves room for one frame of sliding, which is 3 / 60 = 0.05.
  EXPECT_NEAR(Box(0).transform().position().z, other.z - 3.0f * (arrived - tapped), 0.06f);
  EXPECT_NEAR(Box(1).transform().position().x, Boxes().centerPosition.x, 0.02f);
  EXPECT_NEAR(Box(1).transform().position().z, Boxes().centerPosition.z, 0.02f);
  // The game takes one more frame after the move has ended to pass from eat to end.
  Frame();
  EXPECT_EQ(g.mode, State::end);
  EXPECT_TRUE(GetBool(g.targetAnim, "Eat"));
  EXPECT_FALSE(g.phone->activeSelf());

  RunFor(1.2);
  // The box takes the hidden phone's place under the same parent, with a fixed offset and scale of
  // its own.
  EXPECT_EQ(Box(1).transform().parent(), g.phone->transform().parent());
  EXPECT_EQ(Box(1).transform().localScale(), eng::Vec3(0.8f));
  EXPECT_EQ(Box(1).transform().localPosition(), eng::Vec3(-0.051f, 0.058f, -0.018f));
  RunFor(1.0);
  EXPECT_EQ(g.gameState(), GameState::Win);
  EXPECT_TRUE(GetBool(g.targetAnim, "Panic"));
  EXPECT_EQ(g.gameCamera->currentSetNum, 3);
  EXPECT_NEAR(StateAt("Win") - arrived, 2.2, 2.5 * FRAME);
  ASSERT_TRUE(RunUntil([this] { return Count("clear_shown") > 0; }, 3.0));
  EXPECT_NEAR(TimeOf("clear_shown") - StateAt("Win"), 1.0, 2.5 * FRAME);
  EXPECT_EQ(Count("fail_shown"), 0);
  // 1.5 s after the box arrived the insect sets off for the face at 1 a second.
  ASSERT_TRUE(RunUntil([&] { return g.bug->transform().parent() == g.faceTrans.Get(); }, 5.0));
  // The insect was shrunk to nothing in the box, so this also shows that it has grown back to full
  // size.
  EXPECT_NEAR(g.bug->transform().lossyScale().x, 1.0f, 1e-3f);
}

TEST_F(ShuffleGame, AWrongBoxPleasesTheVictimAndLoses) {
  RunToTap(Stage({{0, 1, 0.25f}}));
  BugGameManager& g = Game();
  // Entry 2 never held the insect and took no part in the swap.
  TapBox(2);
  EXPECT_FALSE(g.bClear);
  EXPECT_TRUE(GetBool(g.playerAnim, "Miserable"));
  ASSERT_TRUE(RunUntil([&] { return g.mode == State::end; }, 2.0));
  const double arrived = world.clock.Time();
  RunFor(1.4 + FRAME);
  EXPECT_TRUE(GetBool(g.targetAnim, "Smile"));
  EXPECT_FALSE(GetBool(g.targetAnim, "Panic"));
  ASSERT_TRUE(RunUntil([this] { return Count("fail_shown") > 0; }, 3.0));
  // A loss keeps the same timing as a win: 2.2 s from the box's arrival to the result, then 1 s to
  // the panel.
  EXPECT_NEAR(StateAt("GameOver") - arrived, 2.2, 2.5 * FRAME);
  EXPECT_NEAR(TimeOf("fail_shown") - StateAt("GameOver"), 1.0, 2.5 * FRAME);
  EXPECT_EQ(g.gameCamera->currentSetNum, 3);
  EXPECT_EQ(Count("clear_shown"), 0);
  EXPECT_NE(g.bug->transform().parent(), g.faceTrans.Get());
}

// The middle place wins only when the swaps brought the insect's box back there.
struct MiddleCase {
  const char* name;
  std::vector<ShuffleList> swaps;
  bool wins;
};
// The fixture is already a test class, so the parameter comes in through WithParamInterface and
// not TestWithParam.
class ShuffleMiddle : public ShuffleFixture, public ::testing::WithParamInterface<MiddleCase> {};

TEST_P(ShuffleMiddle, TappingTheMiddlePlace) {
  // The place is worked out from the table's constants, half a box above the table top, because
  // Box(1) would give wherever the insect's box has moved to.
  const eng::Vec3 middle(0.0f, TABLE_HEIGHT + BOX_SIZE * 0.5f, BOX_Z);
  RunToTap(Stage(GetParam().swaps));
  TapAt(ScreenOf(middle));
  EXPECT_EQ(Game().mode, State::eat);
  EXPECT_EQ(Game().bClear, GetParam().wins);
}

// In BroughtBack the second swap undoes the first. In OthersSwapped the outer boxes trade places
// and the middle one swaps with itself, so the insect never leaves the middle.
INSTANTIATE_TEST_SUITE_P(
    Swaps, ShuffleMiddle,
    ::testing::Values(MiddleCase{"NoSwaps", {}, true},
                      MiddleCase{"MovedAway", {{0, 1, 0.25f}}, false},
                      MiddleCase{"MovedOnFurther", {{0, 1, 0.25f}, {1, 2, 0.25f}}, false},
                      MiddleCase{"BroughtBack", {{0, 1, 0.25f}, {0, 1, 0.25f}}, true},
                      MiddleCase{"OthersSwapped", {{0, 2, 0.25f}, {1, 1, 0.25f}}, true}),
    mischief::testing::CaseName());

TEST_F(ShuffleGame, TapsOutsideTheThreeBoxesOrBeforeTheShuffleEndChangeNothing) {
  StartWith({Stage({{0, 1, 0.6f}})});
  ChooseInsect(0);
  RunFor(2.0);
  TapBox(1);  // still shuffling
  EXPECT_EQ(Game().mode, State::start);
  ASSERT_TRUE(RunUntil([this] { return Game().mode == State::game; }, 5.0));
  TapAt(eng::Vec2(20.0f, 700.0f));  // nothing there
  EXPECT_EQ(Game().mode, State::game);
  // A collider on the "Box" layer that is none of the boxes: no soft lock, the game waits on.
  eng::GameObject& decoy = eng::GameObject::Create("Decoy", &Game().transform());
  decoy.layer = eng::Layers::NameToLayer("Box");
  decoy.transform().SetPosition(eng::Vec3(-0.55f, 1.3f, 0.0f));
  decoy.AddComponent<eng::BoxCollider>().SetSize(eng::Vec3(0.2f));
  Frame();
  const eng::Vec2 at = ScreenOf(decoy.transform().position());
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast(Game().GameCamera()->ScreenPointToRay(at), hit, 20.0f,
                                    eng::Layers::GetMask({"Box"})));
  EXPECT_EQ(hit.gameObject(), &decoy);  // the tap does reach it
  TapAt(at);
  EXPECT_EQ(Game().mode, State::game);
  EXPECT_FALSE(Boxes().GetSelectBox());
  // One on a part of a box: the box it belongs to is the one tapped.
  eng::GameObject& part = eng::GameObject::Create("Sticker", &Box(0).transform());
  part.layer = eng::Layers::NameToLayer("Box");
  part.transform().SetLocalPosition(eng::Vec3(0.0f, 0.0f, -0.14f));
  part.AddComponent<eng::BoxCollider>().SetSize(eng::Vec3(0.08f));
  Frame();
  TapAt(ScreenOf(part.transform().position()));
  EXPECT_EQ(Game().mode, State::eat);
  EXPECT_EQ(Boxes().GetSelectBox(), &Box(0));
}

// The hop runs along z; a box level with the insect (a division by zero) or behind it (the hop
// would never start and the insect ride the box in plain view) still ends with the insect in.
TEST_F(ShuffleGame, AHopOfNoLengthOrBackwardsStillPutsTheInsectIn) {
  for (float dz : {0.0f, -0.3f}) {
    SCOPED_TRACE(dz);
    events.clear();
    StartWith({Stage({})});
    ChooseInsect(0);
    BugGameManager& g = Game();
    eng::Vec3 at = g.bug->transform().position();
    at.z = Box(1).transform().position().z - dz;
    // Moved during the 1.5 s wait before the insect is put in, so the hop starts from here. A dz
    // of 0 sets it level with the box, and -0.3 sets it 0.3 beyond.
    g.bug->transform().SetPosition(at);
    ASSERT_TRUE(RunUntil([&] { return g.mode == State::game; }, 5.0));
    EXPECT_EQ(g.bug->transform().localScale(), eng::Vec3(0.0f));
    EXPECT_FALSE(std::isnan(g.bug->transform().position().y));
    EXPECT_NEAR(glm::length(g.bug->transform().position() - Box(1).transform().position()), 0.0f,
                1e-4f);
  }
}

TEST_F(ShuffleGame, TheTutorialKeyIsWrittenAtTheFirstTapOfEveryStage) {
  StartWith({Stage({}), Stage({})});
  for (int level = 0; level < 2; ++level) {
    SCOPED_TRACE(level);
    // Deleted before each stage, so the second pass shows that the key is written again and not
    // merely left over from the first.
    SaveStore().DeleteKey(BugGameManager::KEY);
    ChooseInsect(0);
    ASSERT_TRUE(RunUntil([this] { return Game().mode == State::game; }, 5.0));
    EXPECT_TRUE(Game().tutorialCanvas->activeSelf());
    TapBox(1);
    EXPECT_EQ(SaveStore().GetInt(BugGameManager::KEY, -1), 1);
    // The count carries over between the stages: the first needs one clear, the second needs two.
    ASSERT_TRUE(RunUntil([this, level] { return Count("clear_shown") > level; }, 8.0));
    if (level == 0) {
      LoopManager::Singleton->OnClickNextScene();
      ASSERT_TRUE(RunUntil([this] { return Count("level_start") > 1; }, 8.0));
      // Stage times are measured from here, so it moves on to the start of the second stage.
      created = world.clock.Time();
    }
  }
}

TEST_F(ShuffleGame, TheBotWinsThroughPointerInput) {
  StartWith({Stage({{0, 1, 0.3f}, {1, 2, 0.3f}, {0, 2, 0.3f}, {2, 1, 0.3f}})});
  ShuffleAutoplay bot;
  ASSERT_TRUE(RunUntil(
      [&] {
        // The bot takes its step inside the condition, so it acts each time the condition is
        // tested, using the same finger as the other tests.
        bot.Step(world, finger);
        return Count("clear_shown") > 0;
      },
      30.0));
  EXPECT_EQ(Count("fail_shown"), 0);
  EXPECT_EQ(Count("error"), 0);
}

using mischief::testing::RejectedDataSet;
class ShuffleCatalogueCheck : public ::testing::TestWithParam<RejectedDataSet> {};

TEST_P(ShuffleCatalogueCheck, RejectsUnplayableSwaps) {
  mischief::testing::ExpectRejected("Shuffle", GetParam());
}

// Each entry has a single fault. Boxes run from 0 to 2 and a swap's time must be above zero. The
// empty list in UnknownVictim is itself playable, so the victim's index is what gets refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShuffleCatalogueCheck,
    ::testing::Values(
        RejectedDataSet{"BoxAboveTwo", R"({"shuffleLists": [{"shuffleA": 3, "shuffleB": 0,
                        "time": 0.5}], "TargetIndex": 0})",
                        "dataSet.shuffleLists[0].shuffleA"},
        RejectedDataSet{"NegativeBox", R"({"shuffleLists": [{"shuffleA": 0, "shuffleB": 1,
                        "time": 0.5}, {"shuffleA": 0, "shuffleB": -1, "time": 0.5}],
                        "TargetIndex": 0})",
                        "dataSet.shuffleLists[1].shuffleB"},
        RejectedDataSet{"NoTime", R"({"shuffleLists": [{"shuffleA": 0, "shuffleB": 1,
                        "time": 0}], "TargetIndex": 0})",
                        "dataSet.shuffleLists[0].time"},
        RejectedDataSet{"NegativeTime", R"({"shuffleLists": [{"shuffleA": 0, "shuffleB": 1,
                        "time": -0.2}], "TargetIndex": 0})",
                        "dataSet.shuffleLists[0].time"},
        RejectedDataSet{"UnknownVictim", R"({"shuffleLists": [], "TargetIndex": 3})",
                        "dataSet.TargetIndex"}),
    mischief::testing::CaseName());

TEST(ShuffleCatalogue, ShippedEntriesRunFromThreeSlowSwapsToTwelveFastOnes) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  // These point into the catalogue's own entries, so the catalogue must outlive them and its list
  // must not change.
  std::vector<const ShuffleDataSet*> sets;
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::Shuffle) sets.push_back(&s.DataSet<ShuffleDataSet>());
  // Has to stop the test on failure, since front and back of an empty list would be undefined.
  ASSERT_EQ(sets.size(), 6u);
  EXPECT_EQ(sets.front()->shuffleLists.size(), 3u);
  EXPECT_FLOAT_EQ(sets.front()->shuffleLists[0].time, 0.6f);
  EXPECT_EQ(sets.back()->shuffleLists.size(), 12u);
  EXPECT_FLOAT_EQ(sets.back()->shuffleLists[0].time, 0.25f);
}

}  // namespace
}  // namespace mischief::shuffle::testing
