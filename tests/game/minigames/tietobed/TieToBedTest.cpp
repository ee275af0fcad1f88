#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TieToBedFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EffectManager.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/tietobed/TieToBedTemplate.h"

namespace mischief::tietobed::testing {
namespace {

constexpr double FRAME = 1.0 / 60.0;

using TieToBedGame = TieToBedFixture;

TEST_F(TieToBedGame, ExactlyTheChosenVictimLiesInBed) {
  for (int target : {0, 1, 2, 7}) {
    SCOPED_TRACE(target);
    StartWith({target});
    TieToBedGameManager& g = Game();
    ASSERT_EQ(g._targets.size(), 3u);
    const int shown = target < 3 ? target : 0;  // an index out of range shows the first
    for (size_t i = 0; i < g._targets.size(); ++i)
      EXPECT_EQ(g._targets[i]->activeSelf(), int(i) == shown);
    EXPECT_EQ(g.target(), g._targets[size_t(shown)].Get());
  }
}

TEST(TieToBedCatalogue, AVictimTheTemplateLacksStopsTheLoadNamingTheField) {
  TieToBedDataSet d{3};
  try {
    d.Check(Where{"stages.json", 4, "dataSet"});
    ADD_FAILURE() << "accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(e.entry, 4);
    EXPECT_EQ(e.field, "dataSet.TargetIndex");
  }
  EXPECT_NO_THROW((TieToBedDataSet{2}.Check(Where{"stages.json", 4, "dataSet"})));

  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  std::set<int> victims;
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::TieToBed) victims.insert(s.DataSet<TieToBedDataSet>().TargetIndex);
  EXPECT_EQ(victims, (std::set<int>{0, 1, 2}));
}

TEST_F(TieToBedGame, TheStrapsWaitForTheOpeningThenAHintPointsAtEachLooseEnd) {
  StartWith({0});
  TieToBedGameManager& g = Game();
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  EXPECT_FALSE(g.beltDragger->enabled());
  RunUntil(2.5);  // the kind's own start wait (2 s) changes nothing
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  EXPECT_FALSE(g.beltDragger->enabled());
  EXPECT_TRUE(g.hints().empty());
  RunUntil(PLAYING_AT + 2 * FRAME);
  EXPECT_EQ(g.gameState(), GameState::Playing);
  EXPECT_NEAR(StateAt("Playing") - created, PLAYING_AT, 1.5 * FRAME);
  EXPECT_TRUE(g.beltDragger->enabled());

  // One hint per strap, over its loose end shifted 0.1 toward the camera (world -z).
  ASSERT_EQ(g.beltManager->_Belts.size(), 3u);
  ASSERT_EQ(g.hints().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const eng::Vec3 at = End(i).transform().position() - eng::Vec3(0, 0, 0.1f);
    const eng::Vec2 expected = ScreenOf(at);
    const eng::Vec2 shown = g.hints()[i]->GetComponent<eng::RectTransform>()->ScreenCenter();
    EXPECT_NEAR(shown.x, expected.x, 1.0f);
    EXPECT_NEAR(shown.y, expected.y, 1.0f);
    EXPECT_TRUE(g.hints()[i]->activeInHierarchy());
  }

  // Grabbing any strap hides every hint at once.
  world.System<eng::Input>().Inject(0, eng::PointerAction::Down,
                                    ScreenOf(End(1).transform().position()));
  Frame();
  EXPECT_FALSE(g._tutorialCanvas->activeSelf());
  for (const auto& h : g.hints()) EXPECT_FALSE(h->activeInHierarchy());
}

TEST_F(TieToBedGame, EachStrapHasItsOwnColouredBuckleAndStartsBesideItsAnchor) {
  StartPlaying();
  BeltManager& m = *Game().beltManager;
  ASSERT_EQ(m.min, 3);
  ASSERT_EQ(m.connectables.size(), 3u);
  std::set<const Connectable*> buckles;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    BeltView& b = Belt(i);
    const Connectable* buckle = &BuckleOf(i);
    EXPECT_EQ(buckle, m.connectables[i].Get());
    buckles.insert(buckle);
    // The loose end's home: 0.2 along the anchor's right axis.
    const eng::Vec3 home = b.startPoint->position() + b.startPoint->right() * 0.2f;
    EXPECT_NEAR(glm::length(End(i).originPos - home), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(End(i).transform().position() - home), 0.0f, 1e-4f);
    // The strap's colour is its buckle's second material's.
    const eng::Color strap =
        b.bellWhip->gameObject().GetComponent<eng::MeshRenderer>()->material().color();
    const eng::Color pad =
        buckle->gameObject().GetComponentInChildren<eng::MeshRenderer>()->material(1).color();
    EXPECT_EQ(strap, pad);
    for (const auto& lock : b.lockMeshs)
      EXPECT_EQ(lock->gameObject().GetComponent<eng::MeshRenderer>()->material().color(), strap);
  }
  EXPECT_EQ(buckles.size(), 3u);
}

TEST_F(TieToBedGame, ADropAnywhereButItsOwnBuckleSendsTheEndHome) {
  StartPlaying();
  const eng::Vec3 home = End(0).originPos;
  // Over another strap's buckle.
  const size_t other = 1;
  DragEnd(0, OnPlane(BuckleOf(other).transform().position()));
  Settle();
  EXPECT_FALSE(BuckleOf(0).IsConnected());
  EXPECT_FALSE(BuckleOf(other).IsConnected());
  EXPECT_NEAR(glm::length(End(0).transform().position() - home), 0.0f, 1e-3f);
  // Beside its own buckle, outside the snap radius.
  DragEnd(0, OnPlane(BuckleOf(0).transform().position() + eng::Vec3(0, 0, 0.45f)));
  Settle();
  EXPECT_FALSE(BuckleOf(0).IsConnected());
  EXPECT_NEAR(glm::length(End(0).transform().position() - home), 0.0f, 1e-3f);
  EXPECT_TRUE(End(0).IsDraggable());
  EXPECT_EQ(Game().gameState(), GameState::Playing);
}

// The three straps dragged home by a finger: the last buckle wins at once, the prank follows
// 0.5 s later, the confetti at its end and the report 1 s after the confetti.
TEST_F(TieToBedGame, BucklingEveryStrapWinsAndThePrankPlays) {
  StartPlaying();
  TieToBedGameManager& g = Game();
  for (size_t i = 0; i < 3; ++i) {
    DragEnd(i, OnPlane(BuckleOf(i).transform().position()));
    Settle();
    EXPECT_TRUE(BuckleOf(i).IsConnected()) << i;
    EXPECT_EQ(BuckleOf(i).ConnectedDraggable(), &End(i));
    EXPECT_FALSE(End(i).IsDraggable());
    if (i < 2) {
      EXPECT_EQ(g.gameState(), GameState::Playing);
    }
  }
  ASSERT_EQ(g.gameState(), GameState::Win);
  const double won = StateAt("Win");
  ASSERT_GT(won, 0.0);
  RunUntil([&] { return g.prankTimeline->IsPlaying(); });
  EXPECT_NEAR(world.clock.Time() - won, 0.5, 1.5 * FRAME);
  const auto confettiOn = [] { return EffectManager::Singleton->_confettis[0]->IsPlaying(); };
  ASSERT_TRUE(RunUntil(confettiOn));
  const double confetti = world.clock.Time();
  EXPECT_EQ(Count("clear_shown"), 0);
  ASSERT_TRUE(RunUntil([&] { return Count("clear_shown") > 0; }));
  EXPECT_NEAR(TimeOf("clear_shown") - confetti, 1.0, 1.5 * FRAME);
  RunFor(2.0);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_FALSE(Logged("TieToBed: ignored a second result"));
}

// The win check and GoToEndScene do the same; a sequence that calls GoToEndScene once the
// straps are done (or twice) must not play the prank and report again.
TEST_F(TieToBedGame, GoToEndSceneActsOnlyWhilePlaying) {
  StartPlaying();
  TieToBedGameManager& g = Game();
  g.GoToEndScene();
  EXPECT_EQ(g.gameState(), GameState::Win);
  g.GoToEndScene();
  RunFor(0.5 + 2 * FRAME);
  EXPECT_TRUE(g.prankTimeline->IsPlaying());
  const float at = g.prankTimeline->time();
  g.GoToEndScene();
  Frame();
  EXPECT_GT(g.prankTimeline->time(), at);  // not restarted
  RunFor(6.0);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_FALSE(Logged("TieToBed: ignored a second result"));
  int wins = 0;
  for (const auto& e : events) wins += e["ev"] == "state" && e["state"] == "Win";
  EXPECT_EQ(wins, 1);
}

// A template whose strap colours were left empty makes no strap; the stage says why and ends as
// a loss the player can skip instead of waiting for ever.
TEST_F(TieToBedGame, AStageWithoutStrapColoursIsLostNotStuck) {
  eng::Resources::Register("minigames/TieToBed", []() -> eng::GameObject& {
    eng::GameObject& stage = BuildTieToBedTemplate();
    stage.GetComponentInChildren<BeltManager>()->colors.clear();
    return stage;
  });
  StartWith({0});
  BeltManager& m = *Game().beltManager;
  RunUntil(PLAYING_AT + 2 * FRAME);
  EXPECT_TRUE(Logged("TieToBed: BeltManager field colors is empty"));
  EXPECT_TRUE(m._Belts.empty());
  EXPECT_EQ(Game().gameState(), GameState::GameOver);
  ASSERT_TRUE(RunUntil([&] { return Count("fail_shown") > 0; }, 3.0));
  EXPECT_EQ(Count("clear_shown"), 0);
}

}  // namespace
}  // namespace mischief::tietobed::testing
