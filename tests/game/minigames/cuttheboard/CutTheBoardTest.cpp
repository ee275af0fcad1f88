/*
 * Plays small boards frame by frame and checks how planks are cut, how the walker moves, dies or
 * reaches the door, and how the hazards behave. Most tests build a level as JSON text, start it,
 * drive it by swipes or by setting state directly, and then wait on the simulated clock for a
 * condition. Positions and times in the checks follow from the numbers in that JSON, so changing
 * the chamber changes what many tests expect. The segment cases need no stage, and the last test
 * plays the shipped levels with the autoplay bot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/automation/AutoplayStrategy.h"
#include "game/core/LoopManager.h"
#include "game/minigames/buttslap/ButtSlapGameManager.h"
#include "game/minigames/cuttheboard/Agent.h"
#include "game/minigames/cuttheboard/Bullet.h"
#include "game/minigames/cuttheboard/Cannon.h"
#include "game/minigames/cuttheboard/HazardBuilder.h"
#include "game/minigames/cuttheboard/MovingSaw.h"
#include "game/toolkit/FixedLayers.h"
#include "tests/game/minigames/cuttheboard/CutTheBoardFixture.h"

namespace mischief {
void RegisterButtSlap();
}

namespace mischief::cuttheboard::testing {
namespace {

// The chamber of the first level with other contents: the character walks on a plank hinged
// at both ends between two pillars, walls above them turn it round, the door stands below.
std::string Chamber(const std::string& planks, const std::string& hazards = "",
                    const std::string& door = "[0.0, 1.0]",
                    const std::string& player = "[-2.0, 6.0]") {
  // The pillars' tops are at y = 3.5 + 5.0 / 2 = 6, where the player starts, and their inner faces
  // at x = -3 and 3 leave the gap for the plank. The upper walls' inner faces are at x = -4 and 4.
  // Planks and hazards are pasted inside brackets, so callers pass objects separated by commas,
  // without an array of their own.
  return R"({"player": )" + player + R"(, "door": )" + door + R"(,
    "blocks": [
      {"center": [0.0, 0.5], "size": [9.4, 1.0]},
      {"center": [-3.75, 3.5], "size": [1.5, 5.0]},
      {"center": [3.75, 3.5], "size": [1.5, 5.0]},
      {"center": [-4.25, 7.0], "size": [0.5, 2.0]},
      {"center": [4.25, 7.0], "size": [0.5, 2.0]}],
    "planks": [)" +
         planks + R"(], "hazards": [)" + hazards + R"(],
    "swipes": [{"frame": 30, "from": [0.5, 7.0], "to": [-0.5, 4.8]}]})";
}
// Reaches from x = -2.9 to 2.9, which leaves 0.1 to the pillar on each side.
constexpr const char* BRIDGE =
    R"({"center": [0.0, 5.91], "length": 5.8, "leftHinge": true, "rightHinge": true})";

class CutTheBoardTest : public CutTheBoardFixture {
 protected:
  // The level has to be added under its name before it can be started by that name.
  void Start(const std::string& json) {
    AddLevel("test_level", json);
    StartLevel("test_level");
  }
  Board& First() { return *Game().Boards.front(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};

// One case: segment p1-p2 against p3-p4. Where they do not cross, `at` is expected to be the
// origin.
struct Crossing {
  const char* name;
  Vec2 p1, p2, p3, p4;
  bool crosses;
  Vec2 at;
};
// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const Crossing& c, std::ostream* os) {
  *os << c.name;
}

class SegmentTest : public ::testing::TestWithParam<Crossing> {};

TEST_P(SegmentTest, CrossesWhereBothSegmentsMeet) {
  const Crossing& c = GetParam();
  // Starts at a value no case expects, so the check also shows that the function writes the point
  // when it returns false.
  Vec2 at{9.0f};
  EXPECT_EQ(LineSegmentsIntersection(c.p1, c.p2, c.p3, c.p4, at), c.crosses);
  EXPECT_NEAR(at.x, c.at.x, 1e-5f);
  EXPECT_NEAR(at.y, c.at.y, 1e-5f);
}

// In short_of_it the second segment passes x = 5, beyond the first one's end at 4; in above_it it
// stops at y = 1. Both would meet if the segments were endless lines, so these cases test the
// ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentTest,
    ::testing::Values(Crossing{"cross", {0, 0}, {4, 0}, {1, -1}, {1, 1}, true, {1, 0}},
                      Crossing{"at_an_end", {0, 0}, {4, 0}, {4, -1}, {4, 1}, true, {4, 0}},
                      // Parallel, and a plank seen end on (both ends at one point): never.
                      Crossing{"parallel", {0, 0}, {4, 0}, {0, 1}, {4, 1}, false, {0, 0}},
                      Crossing{"point", {2, 2}, {2, 2}, {1, 0}, {3, 4}, false, {0, 0}},
                      Crossing{"short_of_it", {0, 0}, {4, 0}, {5, -1}, {5, 1}, false, {0, 0}},
                      Crossing{"above_it", {0, 0}, {4, 0}, {1, 1}, {1, 3}, false, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutTheBoardTest, ASwipeSplitsThePlankAtTheCrossingAndTheHingesFollowTheSides) {
  Start(Chamber(BRIDGE));
  Frames(2);
  Swipe(Vec2(-1.45f, 7.0f), Vec2(-1.45f, 5.0f));  // a quarter from the left end
  ASSERT_EQ(Game().Boards.size(), 2u);
  Board& left = *Game().Boards[0];
  Board& right = *Game().Boards[1];
  // The plank begins at x = -2.9, so the cut falls at (-1.45 + 2.9) / 5.8 = 0.25 of its length,
  // giving pieces of about 1.45 and 4.35.
  EXPECT_NEAR(left.lossyScale.x, 5.8f * 0.25f, 0.05f);
  EXPECT_NEAR(right.transform().lossyScale().x, 5.8f * 0.75f, 0.05f);
  // Each piece keeps the hinge at its outer end and has none at the cut, so both can swing down.
  EXPECT_TRUE(left.LeftJoint);
  EXPECT_FALSE(left.RightJoint);
  EXPECT_FALSE(right.LeftJoint);
  EXPECT_TRUE(right.RightJoint);
  EXPECT_FALSE(Shown(Game().GuideLine.Get())) << "the guide goes at the first cut";
  EXPECT_EQ(Count("haptic"), 1);
}

TEST_F(CutTheBoardTest, PiecesKeepTheirEndsUnderAScaledParent) {
  Start(Chamber(BRIDGE));
  Frames(2);
  // The plank under a parent twice its size: world lengths are twice the local ones.
  eng::GameObject& parent = eng::GameObject::Create("Scaled", &Game().transform());
  parent.transform().SetLocalScale(Vec3(2.0f));
  PlankFactory factory;
  Board& b =
      factory.Make(&parent.transform(), Vec3(0, 10, 0), eng::Quat(1, 0, 0, 0), 1.5f, true, true);
  Frames(2);
  // The ends and the world scale are stored values, so they are refreshed before they are read:
  // 1.5 local units under a scale of 2 make 3 in the world.
  b.SetTransformParams();
  ASSERT_NEAR(b.lossyScale.x, 3.0f, 1e-4f);
  // Copied by value before the cut, so they still hold the whole plank's ends afterwards.
  const Vec3 leftEnd = b.leftEndPos, rightEnd = b.rightEndPos;
  auto [l, r] = b.Cut(Vec3(0), 0.4f);
  // No frame runs between the cut and the checks, so the right piece is refreshed by hand.
  r->SetTransformParams();
  EXPECT_NEAR(l->leftEndPos.x, leftEnd.x, 1e-3f);
  // 0.4 of the world length 3 is 1.2. A cut that used the local length would put this end at 0.6
  // instead.
  EXPECT_NEAR(l->rightEndPos.x, leftEnd.x + 1.2f, 1e-3f);
  EXPECT_NEAR(r->leftEndPos.x, leftEnd.x + 1.2f, 1e-3f);
  EXPECT_NEAR(r->rightEndPos.x, rightEnd.x, 1e-3f);
}

TEST_F(CutTheBoardTest, ScrapsAndEndsAreNotCutAndPiecesAreCapped) {
  Start(Chamber(BRIDGE));
  Frames(2);
  Board& b = First();
  // The argument is the place of the cut as a share of the plank's length: too near either end is
  // refused.
  EXPECT_FALSE(b.IsCuttable(0.02f));
  EXPECT_FALSE(b.IsCuttable(0.98f));
  EXPECT_TRUE(b.IsCuttable(0.05f));
  // A cut leaving 0.2 m on the left: that piece is a scrap, out of play and never cut again.
  Swipe(Vec2(-2.7f, 7.0f), Vec2(-2.7f, 5.0f));
  ASSERT_EQ(Game().Boards.size(), 2u);
  // The left piece comes first in Boards, so First() is now the scrap between x = -2.9 and -2.7.
  EXPECT_EQ(First().gameObject().layer, FixedLayers::OUT_OF_PLAY);
  EXPECT_FALSE(First().IsCuttable(0.5f));
  // Rubbing back and forth over the heap makes no more than the cap.
  for (int i = 0; i < 40; ++i)
    Swipe(Vec2(-1.5f + 0.07f * i, 7.0f), Vec2(-1.5f + 0.07f * i, 0.2f), 2);
  // The 40 strokes move from x = -1.5 to -1.5 + 0.07 * 39 = 1.23 and reach below the floor's top
  // at y = 1, so they also pass over pieces that have fallen.
  EXPECT_LE(Game().Boards.size(), 48u);
}

TEST_F(CutTheBoardTest, OneDragStepCutsEveryPlankItCrossesAndNotTheNewPieces) {
  Start(
      Chamber(std::string(BRIDGE) +
              R"(, {"center": [0.0, 3.5], "length": 5.8, "leftHinge": true, "rightHinge": true})"));
  Frames(2);
  eng::Camera& cam = Cam();
  // The handler is called directly so that both segments fall within one frame; the second check
  // depends on no frame passing between them.
  PointerEventHandler& h = *Game()._pointerEH;
  // One segment across both planks at x = 1: two cuts, two new pieces.
  EXPECT_EQ(h.CutAlong(ScreenOf(cam, Vec3(1, 7, 0)), ScreenOf(cam, Vec3(1, 2, 0))), 2);
  EXPECT_EQ(Game().Boards.size(), 4u);
  // The new pieces start next frame: until then a swipe over them cuts nothing.
  EXPECT_EQ(h.CutAlong(ScreenOf(cam, Vec3(2, 7, 0)), ScreenOf(cam, Vec3(2, 2, 0))), 0);
}

TEST_F(CutTheBoardTest, TheWalkerWalksAtItsPaceAndTurnsAtWalls) {
  Start(Chamber(BRIDGE));
  const float x0 = Hero().transform().position().x;
  RunFor(1.0);
  // The walker's pace is 1.1 units a second.
  EXPECT_NEAR(Hero().transform().position().x - x0, 1.1f, 0.06f);
  // The wall above the right pillar turns it round.
  ASSERT_TRUE(RunUntil([this] { return Hero().transform().forward().x < -0.5f; }, 10.0));
  // The wall's face is at x = 4, so the turn has to come within 0.6 of it. From x = -2 the walk
  // takes about 5 s, half of the time allowed.
  EXPECT_GT(Hero().transform().position().x, 3.4f);
  EXPECT_FALSE(Game().HasResult());
}

TEST_F(CutTheBoardTest, ALockBlockTurnsTheWalkerEvenAtItsFeet) {
  Start(Chamber(BRIDGE));
  // Both calls below get the same normal, pointing against the walk, and the same point at the
  // walker's own position. Only the tag differs, so the tag alone decides the turn.
  cuttheboard::Walker& w = *Hero()._selfWalker;
  const float before = w.Forward();
  // A contact from the front at foot height: a plain block lets a low step pass...
  EXPECT_FALSE(w.TurnHalfOnCollisionIfNeed("Untagged", Vec2(0, 1), Vec2(-before, 0.0f),
                                           w.transform().position()));
  // ...a lock always turns it.
  EXPECT_TRUE(w.TurnHalfOnCollisionIfNeed("Lock", Vec2(0, 1), Vec2(-before, 0.0f),
                                          w.transform().position()));
  EXPECT_EQ(w.Forward(), -before);
  // The limit for a floor lies between these two slopes: atan(0.3) is 16.7 degrees and atan(0.4)
  // is 21.8.
  EXPECT_TRUE(cuttheboard::Walker::IsFloorLike(Vec2(0, 1), Vec2(0.3f, 1.0f)));   // 16.7 degrees
  EXPECT_FALSE(cuttheboard::Walker::IsFloorLike(Vec2(0, 1), Vec2(0.4f, 1.0f)));  // 21.8 degrees
}

TEST_F(CutTheBoardTest, ASpringThrowsTheCharacterWithoutHarmOrTurn) {
  Start(Chamber(BRIDGE, R"({"type": "Spring", "position": [-1.0, 6.0], "size": [0.6, 0.3]})"));
  // Walking on the level plank gives no such upward speed, so passing 5 marks the throw.
  ASSERT_TRUE(RunUntil([this] { return Hero()._rb->velocity().y > 5.0f; }, 3.0));
  // The tolerance leaves room for what gravity takes off before the speed is read.
  EXPECT_NEAR(Hero()._rb->velocity().y, 10.0f, 0.5f);
  EXPECT_FALSE(Hero().IsDead.Value());
  EXPECT_GT(Hero().transform().forward().x, 0.5f);
}

TEST_F(CutTheBoardTest, ADeathOpensTheFailurePanelAndTheDeadNeverReachTheGoal) {
  // Needles on the platform: the character walks into them.
  Start(Chamber(BRIDGE, R"({"type": "Needle", "position": [0.0, 6.0], "size": [0.8, 0.3]})"));
  // The needles begin at x = -0.4, so the walk from -2 takes about 1.6 / 1.1 = 1.5 s.
  ASSERT_TRUE(RunUntil([this] { return Hero().IsDead.Value(); }, 5.0));
  EXPECT_EQ(Hero().gameObject().layer, FixedLayers::OUT_OF_PLAY);
  EXPECT_EQ(Game().gameState(), GameState::GameOver);
  const double died = world.clock.Time();
  ASSERT_TRUE(RunUntil([this] { return Count("fail_shown") > 0; }, 3.0));
  // The state turns to GameOver at the death itself; the panel follows 1.5 s later.
  EXPECT_NEAR(TimeOf("fail_shown") - died, 1.5, 0.05);
  // Even sent to the door now, a dead character goes nowhere.
  Hero().Goal(*Game().Goal);
  RunFor(3.0);
  EXPECT_FALSE(Hero().AtDoor());
  EXPECT_EQ(Game().gameState(), GameState::GameOver);
}

TEST_F(CutTheBoardTest, AWalkerThatComesNoNearerTheDoorFor20SecondsLosesTheBoard) {
  // No cut: it paces its platform between the walls for ever.
  Start(Chamber(BRIDGE));
  const double started = world.clock.Time();
  RunFor(19.0);
  EXPECT_FALSE(Game().HasResult()) << "lost before it had 20 s to get anywhere";
  // The loss may come later than 20 s after the start, because walking from x = -2 to above the
  // door at x = 0 still brings the character nearer for about 2 / 1.1 = 1.8 s. The wait therefore
  // runs on to 34 s.
  ASSERT_TRUE(RunUntil([this] { return Game().HasResult(); }, 15.0));
  EXPECT_EQ(Game().gameState(), GameState::GameOver);
  EXPECT_GE(world.clock.Time() - started, 20.0);
  // This loss comes from the time limit alone; the character is still alive.
  EXPECT_FALSE(Hero().IsDead.Value());
  ASSERT_TRUE(RunUntil([this] { return Count("fail_shown") > 0; }, 3.0));
}

TEST_F(CutTheBoardTest, ACutGivesAPacingWalkerItsTimeAgain) {
  Start(Chamber(BRIDGE));
  RunFor(15.0);
  // Only the notice of a cut is sent and the plank stays whole, so the walker goes on pacing. The
  // 30 s in all exceed the limit of 20, but only 15 of them follow the notice.
  Game().OnCut(1);  // the board changed under it
  RunFor(15.0);
  EXPECT_FALSE(Game().HasResult());
}

TEST_F(CutTheBoardTest, ADeathWhileWavingIsNoGoal) {
  Start(Chamber(BRIDGE));
  Frames(2);
  // The stroke meets the plank's height, 5.91, at x = 0.5 - 1.09 / 2.2, which is almost 0. The
  // plank parts in the middle and the character drops to the floor where the door stands.
  Swipe(Vec2(0.5f, 7.0f), Vec2(-0.5f, 4.8f));
  ASSERT_TRUE(RunUntil([this] { return Hero().AtDoor(); }, 8.0));
  // A win comes 2 s after the door is reached, so the death at 1 s falls inside the wait, and the
  // 2 s that follow run past the moment of the win.
  RunFor(1.0);  // waving
  Hero().Die();
  RunFor(2.0);
  EXPECT_EQ(Game().gameState(), GameState::GameOver);
  EXPECT_EQ(Count("level_clear"), 0);
}

TEST_F(CutTheBoardTest, AtTheDoorItWavesTheDoorOpensOnceAndTouchesComeBackBeforeTheClear) {
  Start(Chamber(BRIDGE));
  LoopManager* loop = LoopManager::Singleton.Get();
  ASSERT_TRUE(loop && loop->dragHandler);
  EXPECT_FALSE(loop->dragHandler->gameObject().activeSelf()) << "off while the stage plays";
  Frames(2);
  Swipe(Vec2(0.5f, 7.0f), Vec2(-0.5f, 4.8f));
  ASSERT_TRUE(RunUntil([this] { return Hero().AtDoor(); }, 8.0));
  const double reached = world.clock.Time();
  EXPECT_TRUE(Game().Goal->IsOpen());
  Game().Goal->Open();  // a second call changes nothing
  ASSERT_TRUE(RunUntil([this] { return Game().gameState() == GameState::Win; }, 3.0));
  // Reaching the door opens it at once, but the state turns to Win only after 2 s of waving.
  EXPECT_NEAR(world.clock.Time() - reached, 2.0, 0.05);
  EXPECT_TRUE(loop->dragHandler->gameObject().activeSelf());
}

TEST_F(CutTheBoardTest, AGunmansOwnShotSparesItAndAnotherGunmansKillsIt) {
  Start(Chamber(BRIDGE, R"({"type": "Gunman", "position": [-1.0, 1.0], "chasing": false},
                           {"type": "Gunman", "position": [1.5, 1.0], "chasing": false})"));
  auto agents = Game().gameObject().GetComponentsInChildren<Agent>(true);
  // The agents are expected in the order of the hazard list: first the one at x = -1, then the one
  // at 1.5.
  ASSERT_EQ(agents.size(), 2u);
  Agent& left = *agents[0];
  Agent& right = *agents[1];
  // The left gunman fires at the right one: its shot is born inside its own body.
  left.transform().SetRotation(eng::LookRotation(Vec3(1, 0, 0)));
  // Set directly, so the test does not depend on the gunman noticing a target by itself.
  left._motion = AgentMotion::Fire;
  ASSERT_TRUE(RunUntil([&] { return right.IsDead(); }, 3.0));
  EXPECT_FALSE(left.IsDead());
  EXPECT_EQ(right.gameObject().layer, FixedLayers::OUT_OF_PLAY);
}

TEST_F(CutTheBoardTest, ACannonFiresAtWhatItSeesEveryCoolTime) {
  Start(Chamber(BRIDGE, R"({"type": "Cannon", "position": [2.5, 1.0], "facing": -1},
                           {"type": "Dog", "position": [-1.5, 1.0], "chasing": false})"));
  auto* cannon = Game().gameObject().GetComponentInChildren<Cannon>(true);
  ASSERT_NE(cannon, nullptr);
  // The dog on the floor is in its line: shots at 0, 0.6 and 1.2 s.
  RunFor(1.3);
  // With 0.6 s between shots the fourth would come at 1.8 s, so 1.3 s leaves room on both sides of
  // the count.
  EXPECT_EQ(cannon->shots, 3);
}

TEST_F(CutTheBoardTest, APlankBlocksACannonsSight) {
  Start(Chamber(std::string(BRIDGE) +
                    R"(, {"center": [1.0, 2.9], "length": 3.0, "angle": -90, "leftHinge": true})",
                R"({"type": "Cannon", "position": [2.5, 1.0], "facing": -1},
                   {"type": "Dog", "position": [-1.5, 1.0], "chasing": false})"));
  // The upright plank at x = 1 covers y from 1.4 to 4.4, between the cannon at 2.5 and the dog at
  // -1.5. With a clear view two shots would have been fired by now, at 0 and 0.6 s.
  RunFor(1.0);
  EXPECT_EQ(Game().gameObject().GetComponentInChildren<Cannon>(true)->shots, 0);
}

TEST_F(CutTheBoardTest, AShotStopsAtAPlankShieldingWhatIsBehindAndIsRemoved) {
  Start(Chamber(std::string(BRIDGE) +
                    R"(, {"center": [1.0, 2.9], "length": 3.0, "angle": -90, "leftHinge": true})",
                R"({"type": "Dog", "position": [-1.5, 1.0], "chasing": false})"));
  eng::GameObject& shot =
      BulletTemplate().Instantiate(Vec3(3.0f, 1.4f, 0.0f), eng::LookRotation(Vec3(-1, 0, 0)));
  shot.GetComponent<Bullet>()->speed = 4.0f;
  // The reference turns false once the object is destroyed, so the wait needs no raw pointer to a
  // removed shot.
  eng::Ref<eng::GameObject> ref(&shot);
  // At 4 units a second the shot needs about 0.5 s for the 2 units to the plank.
  ASSERT_TRUE(RunUntil([&] { return !ref; }, 3.0)) << "the shot was never removed";
  auto* dog = Game().gameObject().GetComponentInChildren<Animal>(true);
  ASSERT_NE(dog, nullptr);
  // Removal alone does not tell where the shot ended; the living dog shows that it did not get
  // through.
  EXPECT_FALSE(dog->IsDead()) << "the plank shields the dog";
}

TEST_F(CutTheBoardTest, AShotThatMeetsNothingIsRemovedPastItsRange) {
  Start(Chamber(BRIDGE));
  eng::GameObject& shot =
      BulletTemplate().Instantiate(Vec3(0.0f, 12.0f, 0.0f), eng::LookRotation(Vec3(0, 1, 0)));
  shot.GetComponent<Bullet>()->speed = 10.0f;
  eng::Ref<eng::GameObject> ref(&shot);
  // At 10 units a second this is 29 units, just inside the range of 30; the next 0.3 s take it to
  // 32.
  RunFor(2.9);
  EXPECT_TRUE(ref);
  RunFor(0.3);
  EXPECT_FALSE(ref) << "gone after 30 m";
}

TEST_F(CutTheBoardTest, ASawRunsToItsEndAndBackInItsSpan) {
  Start(Chamber(BRIDGE,
                R"({"type": "Saw", "position": [-2.0, 2.0], "end": [2.0, 2.0], "span": 2.0})"));
  auto* saw = Game().gameObject().GetComponentInChildren<MovingSaw>(true);
  ASSERT_NE(saw, nullptr);
  // Times count from the saw's own start, not from the test's, since frames may already have run.
  const double t0 = saw->_startTime;
  RunUntil([&] { return world.clock.Time() >= t0 + 1.0; }, 3.0);
  // The 4 units to the end take the span of 2 s, so the saw is halfway, at x = 0, after 1 s, at
  // the end after 2 s and halfway back after 3 s.
  EXPECT_NEAR(saw->transform().position().x, 0.0f, 0.1f);
  RunUntil([&] { return world.clock.Time() >= t0 + 2.0; }, 3.0);
  EXPECT_NEAR(saw->transform().position().x, 2.0f, 0.1f);
  RunUntil([&] { return world.clock.Time() >= t0 + 3.0; }, 3.0);
  EXPECT_NEAR(saw->transform().position().x, 0.0f, 0.1f);
}

TEST_F(CutTheBoardTest, ADogChargesWhatItSeesAndKillsTheCharacter) {
  Start(Chamber(BRIDGE, R"({"type": "Dog", "position": [2.0, 6.0], "facing": 1, "speed": 2})"));
  auto* dog = Game().gameObject().GetComponentInChildren<Animal>(true);
  ASSERT_NE(dog, nullptr);
  // The character is behind it: it turns round first, then runs.
  ASSERT_TRUE(RunUntil([&] { return dog->Motion() == AnimalMotion::Chase; }, 1.0));
  // It was placed facing right with the character on its left, so a negative x shows that it
  // turned before the chase.
  EXPECT_LT(dog->transform().forward().x, -0.5f);
  ASSERT_TRUE(RunUntil([this] { return Hero().IsDead.Value(); }, 5.0));
}

TEST_F(CutTheBoardTest, AfterADeathAndASkipTheNextKindGetsItsTouches) {
  RegisterButtSlap();
  AddLevel("test_level",
           Chamber(BRIDGE, R"({"type": "Needle", "position": [0.0, 6.0], "size": [0.8, 0.3]})"));
  StageData slap;
  slap._type = StageType::ButtSlap;
  slap.SetDataSet(buttslap::ButtSlapDataSet{});
  StartWith(std::vector<StageData>{Entry({}, "test_level"), slap},
            [](RemoteConfigDataStore& config) {
              // Stage 0 is the board and stage 1 the other kind, so the skip leads from one to the
              // other.
              config.StageIndexList.Value = {0, 1};
            });
  StartPlaying();
  ASSERT_TRUE(RunUntil([this] { return Hero().IsDead.Value(); }, 5.0));
  LoopManager& loop = *LoopManager::Singleton.Get();
  // Touches are still off after the loss: the skip has to hand them to the next stage.
  ASSERT_FALSE(loop.dragHandler->gameObject().activeSelf());
  loop.Skip();
  // The cast gives null while another kind's manager is the current one, so this waits until the
  // next stage has taken over.
  ASSERT_TRUE(RunUntil(
      [] { return dynamic_cast<buttslap::ButtSlapGameManager*>(BaseGameManager::Instance()); },
      10.0));
  ASSERT_TRUE(loop.dragHandler);
  // Unlike activeSelf, this also fails when a parent is switched off, which would block the
  // touches just the same.
  EXPECT_TRUE(loop.dragHandler->gameObject().activeInHierarchy());
  int touches = 0;
  loop.dragHandler->OnTouchStart().Subscribe([&](const Vec3&) { ++touches; }).AddTo(loop);
  Tap(Vec2(270, 500));
  EXPECT_EQ(touches, 1);
}

// The bot clears every shipped level through the finger alone.
TEST_F(CutTheBoardTest, TheBotClearsEveryShippedLevel) {
  for (int i = 1; i <= 8; ++i) {
    const std::string level = "level0" + std::to_string(i);
    StartLevel(level);
    // Each level gets a new bot, so nothing it remembers passes to the next one.
    std::unique_ptr<AutoplayStrategy> bot = AutoplayRegistry::Create("CutTheBoard");
    ASSERT_TRUE(bot);
    // The limit is 1800 frames a level, 30 s at 60 frames a second. The bot moves the finger
    // before the frame that reads it.
    for (int f = 0; f < 60 * 30 && !Game().HasResult(); ++f) {
      bot->Step(world, finger);
      Frame();
    }
    // A loss also counts as a result and ends the loop, so the win is checked by itself.
    EXPECT_EQ(Game().gameState(), GameState::Win) << level;
  }
}

}  // namespace
}  // namespace mischief::cuttheboard::testing
