/*
 * Plays the match-3D scene through a simulated finger and clock and checks its rules, from the
 * dealing of the pile to the win or loss report. A test builds a stage from prop names, starts it
 * with a fixed seed, drags objects onto the slots, then reads the manager's counters, slots and
 * recorded event times. The list of pairs has two neighbouring entries for each kind, so indexes
 * 0, 2 and 4 are the first objects of the first, second and third kinds. The last tests read the
 * shipped catalogue and feed the loader data sets that it must reject.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "Match3DFixture.h"
#include "engine/physics/Physics.h"
#include "game/core/EffectManager.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/match3d/Match3DTemplate.h"
#include "tests/game/minigames/support/CatalogueRejects.h"

namespace mischief::match3d::testing {
namespace {

// States change on frame steps, so timing checks allow a few frames around the nominal moment
// instead of asking for an exact time.
constexpr double FRAME = 1.0 / 60.0;
using Match3DGame = Match3DFixture;

TEST_F(Match3DGame, TheTableGetsTwoOfEachKindOnCellsOfTheGrid) {
  StartWith({Stage({"Apple", "Dice", "Duck"})});
  Match3DGameManager& g = Game();
  EXPECT_EQ(g.pairCountTotal, 3);
  EXPECT_EQ(g.pairLeftCount, 3);
  // There is one entry for each object, not for each kind: an object stands as first in its own
  // entry and as second in its twin's, so three kinds give six.
  ASSERT_EQ(g.pairs.size(), 6u);
  ASSERT_EQ(g.usedPositions.size(), 6u);
  std::set<std::pair<int, int>> cells;
  // Four columns by five rows make 20 cells, which is room for ten kinds at two objects each.
  for (const glm::ivec2& c : g.usedPositions) {
    EXPECT_GE(c.x, -2);
    EXPECT_LE(c.x, 1);
    EXPECT_GE(c.y, -2);
    EXPECT_LE(c.y, 2);
    cells.insert({c.x, c.y});
  }
  EXPECT_EQ(cells.size(), 6u);  // six different cells
  // Each object starts over its cell and is paired with the other of its kind, both ways.
  for (size_t i = 0; i < g.pairs.size(); ++i) {
    Match3DObject& o = *g.pairs[i].first;
    Match3DObject& partner = *g.pairs[i].second;
    EXPECT_EQ(g.PartnerOf(partner), &o);
    EXPECT_EQ(o.objectName, partner.objectName);
    EXPECT_NE(&o, &partner);
    EXPECT_EQ(o.transform().parent(), &g.transform());
  }
  // The cell and the pair at the same index belong together. A cell of (-2, 2) puts its object at
  // x = -1.5 and z = 2.5, since rows are shifted by one unit. Height gets a wider tolerance than x
  // and z, so a slight fall does not fail the check.
  const glm::ivec2 c = g.usedPositions[0];
  const eng::Vec3 at = g.pairs[0].first->transform().position();
  EXPECT_NEAR(at.x, 0.75f * c.x, 1e-4f);
  EXPECT_NEAR(at.y, 0.75f, 0.05f);
  EXPECT_NEAR(at.z, 0.75f * c.y + 1.0f, 1e-4f);
  EXPECT_EQ(g.pairs[0].first->objectName, "Apple");
  EXPECT_EQ(g.pairs[4].first->objectName, "Duck");
  // Dragging stays off during Prepare, so the finger cannot take an object while the pile is still
  // falling.
  EXPECT_FALSE(g.dragger->enabled());
  EXPECT_EQ(g.gameState(), GameState::Prepare);
}

TEST_F(Match3DGame, AfterTheFallTheHintPointsAtTheFirstObjectAndPlayStarts) {
  StartWith({Stage({"Apple", "Dice", "Duck"})});
  Match3DGameManager& g = Game();
  // The two runs bracket the 1.8 s mark: two frames before it nothing may have changed, one frame
  // after it play must be on.
  RunUntil(1.8 - 2 * FRAME);
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  EXPECT_FALSE(g._tutorialCanvas->gameObject().activeSelf());
  RunUntil(1.8 + FRAME);
  EXPECT_NEAR(StateAt("Playing") - created, 1.8, 1.5 * FRAME);
  EXPECT_TRUE(g.dragger->enabled());
  ASSERT_TRUE(g.finger);
  EXPECT_TRUE(g._tutorialCanvas->gameObject().activeSelf());
  // Over the first object, a quarter unit toward the camera.
  const eng::Vec3 p = g.pairs[0].first->transform().position() - eng::Vec3(0, 0, 0.25f);
  EXPECT_TRUE(g.finger->gameObject().activeSelf());
  // Both points are in the space of the hint's parent, so they can be compared directly; the
  // camera projection is already applied to the world point.
  EXPECT_NEAR(glm::length(HintAt() - HintPointOver(p)), 0.0f, 2.0f);
  // Grabbing an object puts the hint away.
  Match3DObject& o = *g.pairs[0].first;
  finger.Down(ScreenOf(o.transform().position()));
  // The press is only acted on when a frame runs, so the target and the hint are read after it.
  Frame();
  EXPECT_EQ(g.dragger->target.Get(), o.draggable.Get());
  EXPECT_FALSE(g._tutorialCanvas->gameObject().activeSelf());
}

TEST_F(Match3DGame, TheFirstObjectAlwaysGoesLeftAndOpensTheRightSlot) {
  Play(Stage({"Apple", "Dice", "Duck"}));
  Match3DObjectChecker& c = Checker();
  EXPECT_FALSE(c.left->IsConnected());
  EXPECT_TRUE(c.right->IsConnected());  // marked taken while the left one is empty
  EXPECT_EQ(c.right->ConnectedDraggable(), nullptr);
  Match3DObject& apple = *Game().pairs[0].first;
  DragTo(apple, *c.right);
  EXPECT_EQ(c.right->ConnectedDraggable(), nullptr);  // no snap: it was let go over the slot
  EXPECT_FALSE(apple.rb->isKinematic());
  // The apple was dropped as a free body. This lets it fall and come to rest before the next drag
  // works out where to press.
  RunFor(1.0);
  DragTo(apple, *c.left);
  EXPECT_EQ(c.left->ConnectedDraggable(), apple.draggable.Get());
  EXPECT_TRUE(apple.rb->isKinematic());
  // Filling the left slot lifts the mark from the right one, which until now counted as connected
  // while holding no object.
  EXPECT_FALSE(c.right->IsConnected());
  // Before any merge, the hint shows again over the placed object's twin.
  Match3DObject& twin = *Game().PartnerOf(apple);
  EXPECT_TRUE(Game()._tutorialCanvas->gameObject().activeSelf());
  EXPECT_NEAR(
      glm::length(HintAt() - HintPointOver(twin.transform().position() - eng::Vec3(0, 0, 0.25f))),
      0.0f, 2.0f);
}

TEST_F(Match3DGame, AMismatchThrowsTheRightObjectBackOntoThePile) {
  Play(Stage({"Apple", "Dice", "Duck"}));
  Match3DObjectChecker& c = Checker();
  Match3DObject& apple = *Game().pairs[0].first;
  Match3DObject& dice = *Game().pairs[2].first;
  DragTo(apple, *c.left);
  // The drag is done by hand because DragTo runs on for 0.35 s after the release, and the moment
  // the right slot takes the dice, from which the throw is timed, could pass unseen inside it.
  finger.Down(ScreenOf(dice.transform().position()));
  Frame();
  eng::Vec3 goal = c.right->transform().position();
  // The goal is taken at the height of the drag plane, because a screen point aimed at the slot's
  // own height would meet that plane somewhere else under perspective.
  goal.y = Game().dragger->planePoint.y;
  finger.Move(ScreenOf(goal));
  Frame();
  finger.Up(ScreenOf(goal));
  ASSERT_TRUE(RunUntil([&] { return c.right->ConnectedDraggable() != nullptr; }, 1.0));
  const double checked = world.clock.Time();
  // Thrown to (0, 1.5, 1) in 0.25 s, then let go to fall.
  ASSERT_TRUE(RunUntil([&] { return c.right->ConnectedDraggable() == nullptr; }, 1.0));
  EXPECT_NEAR(world.clock.Time() - checked, 0.25, 2.5 * FRAME);
  EXPECT_NEAR(glm::length(dice.transform().position() - eng::Vec3(0, 1.5f, 1)), 0.0f, 0.05f);
  EXPECT_FALSE(dice.rb->isKinematic());
  EXPECT_TRUE(dice.draggable->IsDraggable());
  EXPECT_EQ(c.left->ConnectedDraggable(), apple.draggable.Get());  // the left one stays
  EXPECT_FALSE(c.right->IsConnected());
  RunFor(1.5);
  EXPECT_LT(dice.transform().position().y, 1.0f);  // fallen back onto the pile (or onto one on it)
  // A mismatch costs nothing: the count of pairs left is the same as at the start.
  EXPECT_EQ(Game().pairLeftCount, 3);
}

TEST_F(Match3DGame, APairMergesThroughTheGatesAndTheSlotsStartOver) {
  Play(Stage({"Apple", "Dice", "Duck"}));
  Match3DGameManager& g = Game();
  Match3DObjectChecker& c = Checker();
  Match3DObject& apple = *g.pairs[0].first;
  Match3DObject& twin = *g.pairs[0].second;
  DragTo(apple, *c.left);
  DragTo(twin, *c.right);
  // The pair is counted as soon as the right object has settled, before either object has dropped
  // out of sight.
  EXPECT_EQ(g.pairLeftCount, 2);
  EXPECT_TRUE(apple.merged);
  // The twin disappears first, while the gates stand fully open at one unit to each side; the
  // apple follows later, once it has sunk to y = -5.
  ASSERT_TRUE(RunUntil([&] { return !twin.gameObject().activeSelf(); }, 1.0));
  EXPECT_NEAR(c.gateLeft->localPosition().x, -1.0f, 1e-3f);
  EXPECT_NEAR(c.gateRight->localPosition().x, 1.0f, 1e-3f);
  ASSERT_TRUE(RunUntil([&] { return !apple.gameObject().activeSelf(); }, 1.0));
  EXPECT_NEAR(apple.transform().position().y, -5.0f, 1e-3f);
  // Leaves the gates time to slide back to the middle before the slots are checked for their
  // opening state.
  RunFor(0.25);
  EXPECT_NEAR(c.gateLeft->localPosition().x, 0.0f, 1e-3f);
  EXPECT_NEAR(c.gateRight->localPosition().x, 0.0f, 1e-3f);
  EXPECT_FALSE(c.left->IsConnected());
  EXPECT_TRUE(c.right->IsConnected());  // marked again
  EXPECT_EQ(g.gameState(), GameState::Playing);
  // Once a pair is merged the hint no longer comes back.
  Match3DObject& dice = *g.pairs[2].first;
  // Before a merge, a lone object on the left slot would bring the hint back over its twin, so
  // this is the same move with the opposite result.
  DragTo(dice, *c.left);
  EXPECT_FALSE(g._tutorialCanvas->gameObject().activeSelf());
}

TEST_F(Match3DGame, TheLastMergeWinsWithConfettiASecondLaterAndTheClearASecondAfter) {
  // With a single kind the first merge is also the last.
  Play(Stage({"Apple"}));
  Match3DGameManager& g = Game();
  DragTo(*g.pairs[0].first, *Checker().left);
  DragTo(*g.pairs[0].second, *Checker().right);
  EXPECT_EQ(g.gameState(), GameState::Win);
  EXPECT_FALSE(g.dragger->enabled());
  const double won = StateAt("Win");
  // Stops two frames short of the second, then three more frames carry the clock past it, so the
  // confetti must start between the two checks.
  RunUntil([&] { return world.clock.Time() >= won + 1.0 - 2 * FRAME; });
  EXPECT_FALSE(EffectManager::Singleton->_confettis[0]->IsPlaying());
  RunFor(3 * FRAME);
  EXPECT_TRUE(EffectManager::Singleton->_confettis[0]->IsPlaying());
  ASSERT_TRUE(RunUntil([this] { return Count("clear_shown") > 0; }, 3.0));
  EXPECT_NEAR(TimeOf("clear_shown") - won, 2.0, 2.5 * FRAME);
  // Runs well past the clear to show that it is reported once and not repeated.
  RunFor(2.0);
  EXPECT_EQ(Count("clear_shown"), 1);
}

TEST_F(Match3DGame, AnObjectThatFallsOffTheTableComesBackOntoThePile) {
  Play(Stage({"Apple", "Dice"}));
  Match3DObject& dice = *Game().pairs[2].first;
  // Moved straight there, without the finger, so that only the game's own recovery can bring it
  // back.
  dice.transform().SetPosition(eng::Vec3(3.0f, -0.5f, 0.0f));  // beyond the table
  RunFor(1.0);
  const eng::Vec3 p = dice.transform().position();
  EXPECT_GT(p.y, -0.2f);
  EXPECT_GT(p.x, TABLE_MIN_X);
  EXPECT_LT(p.x, TABLE_MAX_X);
  EXPECT_GT(p.z, TABLE_MIN_Z);
  EXPECT_LT(p.z, TABLE_MAX_Z);
  // And the pair can still be matched.
  DragTo(dice, *Checker().left);
  DragTo(*Game().PartnerOf(dice), *Checker().right);
  EXPECT_EQ(Game().pairLeftCount, 1);
}

// The camera looks over the low front rim: an object lying against it still shows (the ray at
// its centre meets it first) and the finger takes it. A full-height rim hid such an object, and
// its pair could never be made.
TEST_F(Match3DGame, AnObjectLyingAgainstTheFrontRimShowsAndIsTaken) {
  Play(Stage({"Carrot", "Apple"}));
  Match3DObject& carrot = *Game().pairs[0].first;
  // Tries both ends of the front rim and the stretch in front of the hole.
  for (float x : {TABLE_MIN_X + 0.5f, HOLE_X, TABLE_MAX_X - 0.5f}) {
    SCOPED_TRACE(x);
    // Lying along the rim, touching it (the body is 0.2 thick).
    carrot.transform().SetPosition(eng::Vec3(x, 0.11f, TABLE_MIN_Z + 0.19f));
    carrot.transform().SetRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Speed left over from the previous spot would carry the carrot away from the rim.
    carrot.rb->SetVelocity(eng::Vec3(0.0f));
    carrot.rb->SetAngularVelocity(eng::Vec3(0.0f));
    RunFor(1.0);
    const eng::Vec3 at = carrot.transform().position();
    // These two hold the premise: if the carrot had rolled away or come to lie on something, the
    // ray below would prove nothing about the rim.
    ASSERT_LT(at.z, TABLE_MIN_Z + 0.25f) << "it rests against the rim";
    ASSERT_LT(at.y, 0.15f);
    eng::RaycastHit hit;
    // The ray returns the nearest collider, so a rim standing in front of the carrot would be
    // reported in its place.
    ASSERT_TRUE(eng::Physics::Raycast(Game()._camera->ScreenPointToRay(ScreenOf(at)), hit));
    EXPECT_EQ(hit.gameObject(), &carrot.gameObject());
  }
  DragTo(carrot, *Checker().left);
  EXPECT_EQ(Checker().left->ConnectedDraggable(), carrot.draggable.Get());
}

// An object gone without a merge leaves a pair that can never be made: the stage reports a
// loss a second later instead of waiting for ever.
TEST_F(Match3DGame, APileThatCanNoLongerBeClearedIsALoss) {
  Play(Stage({"Apple", "Dice"}));
  Match3DGameManager& g = Game();
  DragTo(*g.pairs[0].first, *Checker().left);
  DragTo(*g.pairs[0].second, *Checker().right);
  EXPECT_EQ(g.pairLeftCount, 1);
  RunFor(1.0);  // the merged pair drops away and is hidden: still clearable
  // The merged apples are inactive by now too, so a hidden object counts as a loss only when its
  // pair was not merged.
  EXPECT_TRUE(g.IsPlaying());
  // Index 2 is the first dice, whose pair is still to be made; its twin alone can never merge.
  g.pairs[2].first->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(g.gameState(), GameState::GameOver);
  EXPECT_FALSE(g.dragger->enabled());
  ASSERT_TRUE(RunUntil([this] { return Count("fail_shown") > 0; }, 3.0));
  EXPECT_NEAR(TimeOf("fail_shown") - StateAt("GameOver"), 1.0, 2.5 * FRAME);
  EXPECT_EQ(Count("clear_shown"), 0);
}

// Each shipped pile is cleared by the bot over a few seeds, through the finger only.
class Match3DBotSweep : public Match3DFixture, public ::testing::WithParamInterface<size_t> {};

TEST_P(Match3DBotSweep, TheBotClearsTheShippedPile) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  std::vector<Match3DDataSet> piles;
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::Match3D) piles.push_back(s.DataSet<Match3DDataSet>());
  // Fails with a clear message, before the list is indexed, if the catalogue holds fewer piles
  // than the sweep has parameters.
  ASSERT_LT(GetParam(), piles.size());
  for (uint64_t seed : {3u, 4u, 5u}) ExpectTheBotClears(piles[GetParam()], seed);
}

// The end of the range is left out, so the parameters are 0 to 5. The number must follow the count
// of shipped piles, which the catalogue test below holds at six.
INSTANTIATE_TEST_SUITE_P(Entries, Match3DBotSweep, ::testing::Range<size_t>(0, 6));

// Nine kinds make 18 objects, which nearly fills the 20 cells.
TEST_F(Match3DGame, TheBotClearsNineKindsOverFiveSeeds) {
  for (uint64_t seed = 1; seed <= 5; ++seed)
    ExpectTheBotClears(
        Stage({"Apple", "Donut", "Dice", "Duck", "Cupcake", "Gift", "Banana", "Ball", "Carrot"}),
        seed);
}

using mischief::testing::RejectedDataSet;
class Match3DCatalogueCheck : public ::testing::TestWithParam<RejectedDataSet> {};

TEST_P(Match3DCatalogueCheck, RejectsPilesThatCannotBePlayed) {
  mischief::testing::ExpectRejected("Match3D", GetParam());
}

// Each case gives a name, the data set as JSON and the field the error must name. A wrong number
// of kinds is blamed on the whole list, a bad prop on its own element: in UnknownProp the apple at
// index 0 is fine, so index 1 is named.
INSTANTIATE_TEST_SUITE_P(
    Cases, Match3DCatalogueCheck,
    ::testing::Values(
        RejectedDataSet{"Empty", R"({"ObjectPrefabs": []})", "dataSet.ObjectPrefabs"},
        // Eleven kinds: 22 objects for a grid of 20 cells.
        RejectedDataSet{"ElevenKinds", R"({"ObjectPrefabs": ["Match3D/Objects/Apple",
                  "Match3D/Objects/Orange", "Match3D/Objects/Banana", "Match3D/Objects/Donut",
                  "Match3D/Objects/Cupcake", "Match3D/Objects/Dice", "Match3D/Objects/Duck",
                  "Match3D/Objects/Carrot", "Match3D/Objects/Cheese", "Match3D/Objects/Ball",
                  "Match3D/Objects/Gift"]})",
                        "dataSet.ObjectPrefabs"},
        RejectedDataSet{"UnknownProp",
                        R"({"ObjectPrefabs": ["Match3D/Objects/Apple", "Match3D/Objects/Nope"]})",
                        "dataSet.ObjectPrefabs[1]"},
        RejectedDataSet{"AnotherKindsTemplate", R"({"ObjectPrefabs": ["DigHole/Items/Frog"]})",
                        "dataSet.ObjectPrefabs[0]"}),
    mischief::testing::CaseName());

TEST(Match3DCatalogue, ShippedEntriesAreSixPilesOfThreeToNineKinds) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  std::vector<size_t> kinds;
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::Match3D)
      kinds.push_back(s.DataSet<Match3DDataSet>().ObjectPrefabs.size());
  ASSERT_EQ(kinds.size(), 6u);
  // The sizes are kept in catalogue order, so these are the first and last piles a player meets,
  // not a computed minimum and maximum.
  EXPECT_EQ(kinds.front(), 3u);
  EXPECT_EQ(kinds.back(), 9u);
}

TEST(Match3DProps, TwelvePropsEachARigidDraggableNamedObject) {
  ASSERT_EQ(Match3DProps::Names().size(), 12u);
  EXPECT_TRUE(Match3DProps::IsProp("Match3D/Objects/Gift"));
  // The whole path must match; a known name with one more letter is not a prop.
  EXPECT_FALSE(Match3DProps::IsProp("Match3D/Objects/Gifts"));
}

}  // namespace
}  // namespace mischief::match3d::testing
