#include <gtest/gtest.h>

#include <set>

#include "PipeFixture.h"
#include "game/core/ProgressValues.h"
#include "game/services/RewardIntegrator.h"

namespace mischief::pipe::testing {
namespace {

using PipeTest = PipeFixture;
constexpr double FRAME = 1.0 / 60.0;

TEST_F(PipeTest, TheOpeningFillsTheTankThenPlaysWithTheHintOverTheTanksHose) {
  StartLevels({"test_chain"});
  PipeGameManager& g = Game();
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  EXPECT_FALSE(g.liquidTank->enabled());
  EXPECT_TRUE(g.dragger->IsLock() || !g.IsPlaying());
  RunUntil(0.1 + 2 * FRAME);
  EXPECT_TRUE(g.liquidTank->enabled());
  EXPECT_FALSE(g._tutorialCanvas->activeSelf());
  StartPlaying();
  EXPECT_NEAR(StateAt("Playing") - created, 0.1 + 1.5, 2 * FRAME);
  EXPECT_TRUE(g._tutorialCanvas->activeSelf());
  ASSERT_TRUE(g.finger);
  EXPECT_TRUE(g.finger->gameObject().activeSelf());
  EXPECT_EQ(Pipes().size(), 4u);
  EXPECT_EQ(g.pipeConnectables.size(), 2u);
  EXPECT_EQ(g.startPipe.Get(), Pipes()[0]);
  EXPECT_TRUE(g.rivalAnims[0]->gameObject().activeSelf());
  EXPECT_FALSE(g.rivalAnims[1]->gameObject().activeSelf());
}

TEST_F(PipeTest, ADraggedEndStaysWithinItsHoseOfThePivotAndTurnsAtMostNinetyDegrees) {
  StartLevel();
  PipeConnectPoint& end = End(3);  // the dry hose, 2.2 from (0.8, 6.9)
  Drag(Cam(), end.transform().position(), Vec3(2.6f, 2.0f, 0), 10);
  const float reach = glm::length(end.transform().position() - Vec3(0.8f, 6.9f, 0));
  EXPECT_LE(reach, 2.2f + 1e-3f);
  EXPECT_GT(reach, 2.2f - 0.05f);
  EXPECT_LE(std::abs(end.transform().eulerAngles().z), 90.0f + 1e-3f);
  EXPECT_FALSE(Game().dragger->IsSettling());  // let go far from every socket: it swings on
  EXPECT_FALSE(end.rb->isKinematic());
}

// The scripted wrong chain: the dry hose into the middle pipe, the middle pipe's end into the
// shower, the tank's own hose left hanging.
TEST_F(PipeTest, AWrongChainSpillsWhereItEndsAndLosesWithTheFailurePanel) {
  StartLevel();
  Plug(3, 1);
  EXPECT_EQ(Game().gameState(), GameState::Playing);
  EXPECT_EQ(Pipes()[3]->connectedPipe.Get(), Pipes()[1]);
  Plug(1, 2);
  // The last socket taken starts the water at once; nothing can be dragged any more.
  EXPECT_NE(Game().gameState(), GameState::Playing);
  EXPECT_TRUE(Game().dragger->IsLock());
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::GameOver; }, 2.0));
  // Only the tank's hose filled (0.3 s); the water never reached the middle pipe.
  EXPECT_EQ(Pipes()[1]->pipeMesh->material().color(), Pipes()[1]->originalColor);
  RunFor(0.5);
  EXPECT_EQ(Count("fail_shown"), 1);
  EXPECT_EQ(Count("clear_shown"), 0);
}

TEST_F(PipeTest, TheRightChainFillsPieceByPieceAndSoaksTheRivalForTheWin) {
  StartLevel();
  Plug(0, 1);
  Plug(1, 2);
  const double started = StateAt("Transition");
  ASSERT_GT(started, 0.0);
  // Each piece takes 0.3 s: the tank's hose, the middle pipe, the shower pipe.
  PipeView& middle = *Pipes()[1];
  RunUntil(started - created + 0.3 + 0.15);
  const eng::Color half = middle.pipeMesh->material().color();
  EXPECT_NE(half, middle.originalColor);
  EXPECT_NE(half, middle.fillColor);
  ASSERT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 2.0));
  EXPECT_NEAR(StateAt("Win") - started, 3 * 0.3, 4 * FRAME);
  EXPECT_EQ(middle.pipeMesh->material().color(), middle.fillColor);
  RunFor(2.2);
  EXPECT_NEAR(TimeOf("clear_shown") - StateAt("Win"), 1.0 + 1.0, 2 * FRAME);
  EXPECT_EQ(Count("clear_shown"), 1);
  // The camera closes in on the rival from 1 s after the win, over 2 s.
  RunFor(1.0);
  EXPECT_NEAR(Game()._camera->orthographicSize, 3.3f, 1e-3f);
  EXPECT_NEAR(Game()._camera->transform().position().x, Game().rivalAnim->transform().position().x,
              1e-3f);
}

// A press while an end snaps into its socket used to grab at once (the lock was lifted every
// frame), and the snapping end lost its target.
TEST_F(PipeTest, NothingCanBeGrabbedWhileAnEndSnapsIntoItsSocket) {
  StartLevel();
  Drag(Cam(), End(0).transform().position(), Socket(1).transform().position(), 8);
  ASSERT_TRUE(Game().dragger->IsSettling());
  Drag(Cam(), End(3).transform().position(), Vec3(1.5f, 6.0f, 0), 2);  // within the 0.3 s
  EXPECT_FALSE(Game().dragger->target.Get() == &End(3));
  RunFor(0.3);
  EXPECT_TRUE(Socket(1).IsConnected());
  EXPECT_EQ(Socket(1).ConnectedDraggable(), &End(0));
  EXPECT_EQ(Pipes()[0]->connectedPipe.Get(), Pipes()[1]);
  EXPECT_FALSE(Game().dragger->IsLock());
}

TEST_F(PipeTest, AnEndPulledOutOfItsSocketLeadsNowhereAndFreesIt) {
  StartLevel();
  Plug(0, 1);
  ASSERT_EQ(Pipes()[0]->connectedPipe.Get(), Pipes()[1]);
  Drag(Cam(), End(0).transform().position(), Vec3(-2.4f, 5.6f, 0), 6);
  RunFor(0.2);
  EXPECT_EQ(Pipes()[0]->connectedPipe.Get(), nullptr);
  EXPECT_FALSE(Socket(1).IsConnected());
  EXPECT_EQ(Game().gameState(), GameState::Playing);
}

TEST_F(PipeTest, ATapOnTheRewardAsksOnceAndToxicWaterFillsAndSpillsGreen) {
  StartLevel();
  PipeGameManager& g = Game();
  TapUi(g.rewardButton->gameObject());
  EXPECT_EQ(g.reward->Requests(), 1);  // the press and the release asked twice before
  ASSERT_TRUE(RunUntil([&] { return g.isUsedToxic; }, 40.0));
  for (PipeView* p : Pipes()) EXPECT_EQ(p->fillColor, g.toxicColor);
  EXPECT_EQ(g.liquidTank->GetColor(), g.toxicColor);
  EXPECT_TRUE(g.toxicBubble->gameObject().activeSelf());
  EXPECT_FALSE(g.rewardButton->gameObject().activeSelf());
  Plug(0, 1);
  Plug(1, 2);
  ASSERT_TRUE(RunUntil([&] { return g.gameState() == GameState::Win; }, 2.0));
  EXPECT_EQ(Pipes()[2]->pipeMesh->material().color(), g.toxicColor);
}

TEST_F(PipeTest, TheBotClearsEveryShippedLevelThroughPointerInputAlone) {
  StartLevels(Shipped());
  auto bot = AutoplayRegistry::Create("Pipe");
  ASSERT_NE(bot, nullptr);
  const double start = world.clock.Time();
  std::set<const PipeLayout*> played;
  while (ClearedLevel::Value < 6 && world.clock.Time() < start + 150) {
    if (auto* g = PipeGameManager::GetInstance()) played.insert(g->level);
    bot->Step(world, finger);
    Frame();
  }
  EXPECT_EQ(ClearedLevel::Value, 6);
  EXPECT_EQ(played.size(), 6u);
  EXPECT_EQ(Count("clear_shown"), 6);
  EXPECT_EQ(Count("fail_shown"), 0);
}

}  // namespace
}  // namespace mischief::pipe::testing
