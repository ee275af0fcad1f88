/*
 * Plays the butt-jutsu level from its opening to the reported clear and checks each step against
 * the clock. The fixture starts a level, runs the world to a given moment and taps; the tests then
 * read the manager's state, cameras, animators and effects, and the recorded events that tell when
 * a state was entered or the clear shown. One tap during play starts a fixed chain: jab, launch,
 * flight, win, report. Timings carry a tolerance of a few frames because the world advances in
 * steps of 1/60 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "game/core/EffectManager.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/buttjutsu/ButtJutsuAnimations.h"
#include "game/minigames/buttjutsu/ButtJutsuGameManager.h"
#include "game/minigames/buttjutsu/ButtJutsuStageManager.h"
#include "game/minigames/buttjutsu/RegisterButtJutsu.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::buttjutsu {
namespace {

constexpr double FRAME = 1.0 / 60.0;
namespace P = ButtJutsuParams;

class ButtJutsuGame : public mischief::testing::KindFixture<ButtJutsuStageManager> {
 protected:
  ButtJutsuGame() : KindFixture(&RegisterButtJutsu) {}
  using KindFixture::Tap;
  // Taps a fixed point of the screen. The using-declaration above keeps the base class's overloads
  // visible, which this one would otherwise hide.
  void Tap() { Tap(eng::Vec2(270.0f, 600.0f)); }
  // Runs until the jab has launched the victim (the boom plays); false if it never does.
  bool UntilLaunch(double limit = 3.0) {
    return RunUntil([this] { return Game().boomEffect->IsPlaying(); }, limit);
  }
};

// Counts the variants whose own object is switched on; an empty reference counts as hidden.
int ShownCount(const std::vector<eng::Ref<eng::Animator>>& variants) {
  int n = 0;
  for (const auto& v : variants) n += v && v->gameObject().activeSelf();
  return n;
}

TEST_F(ButtJutsuGame, ExactlyTheChosenVictimAndPrankster) {
  // {TargetIndex, PlayerIndex} -> the variants shown; out of range plays the first.
  const std::pair<std::pair<int, int>, std::pair<int, int>> cases[] = {
      {{0, 0}, {0, 0}}, {{2, 1}, {2, 1}}, {{1, 2}, {1, 2}}, {{5, -1}, {0, 0}}};
  for (const auto& [in, shown] : cases) {
    // Labels a failure with both indexes in one number: {2, 1} gives 21 and {5, -1} gives 49.
    SCOPED_TRACE(in.first * 10 + in.second);
    StartWith({ButtJutsuDataSet{in.first, in.second}});
    ButtJutsuGameManager& g = Game();
    ASSERT_EQ(g.rivalAnims.size(), 3u);
    ASSERT_EQ(g.playerAnims.size(), 3u);
    EXPECT_EQ(ShownCount(g.rivalAnims), 1);
    EXPECT_EQ(ShownCount(g.playerAnims), 1);
    // Compares the objects themselves, so the chosen animator must be the very variant that is
    // shown, not just one like it.
    EXPECT_EQ(g.rivalAnim.Get(), g.rivalAnims[size_t(shown.first)].Get());
    EXPECT_EQ(g.playerAnim.Get(), g.playerAnims[size_t(shown.second)].Get());
  }
}

// The loader is stricter than the running game: an index the game would replace with the first
// variant is an error here. With three variants the valid indexes are 0 to 2, so 3 and -1 sit just
// outside.
TEST(ButtJutsuCatalogue, AnIndexPastTheCastStopsTheLoadNamingTheField) {
  const std::pair<ButtJutsuDataSet, const char*> bad[] = {{{3, 0}, "dataSet.TargetIndex"},
                                                          {{-1, 0}, "dataSet.TargetIndex"},
                                                          {{0, 3}, "dataSet.PlayerIndex"}};
  for (const auto& [d, field] : bad) {
    try {
      d.Check(Where{"catalogue.json", 7, "dataSet"});
      // Does not end the test, so the remaining bad cases are still tried.
      ADD_FAILURE() << field << " accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.entry, 7);
      EXPECT_EQ(e.field, field);
    }
  }
  // The catalogue holds stages of other kinds too, so the kinds are registered before it is
  // loaded.
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  std::set<std::pair<int, int>> pairs;
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::ButtJutsu) {
      const auto& d = s.DataSet<ButtJutsuDataSet>();
      pairs.insert({d.TargetIndex, d.PlayerIndex});
    }
  // The set drops repeated pairs, so this counts different victim and prankster pairings: three or
  // four of the nine possible.
  EXPECT_GE(pairs.size(), 3u);
  EXPECT_LE(pairs.size(), 4u);
}

TEST_F(ButtJutsuGame, TheVictimTurnsAndBendsOverThenTheGaugeSwingsAt1_2s) {
  StartWith(1);
  ButtJutsuGameManager& g = Game();
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  EXPECT_FALSE(g.tutorial->activeSelf());
  EXPECT_FALSE(g.timer->gameObject().activeSelf());
  EXPECT_EQ(g.dragHandler.Get(), LoopManager::Singleton->dragHandler.Get());
  // The first camera cut is due at 0.5 s; looking two frames before and two after pins it to about
  // 0.467 to 0.533 s.
  RunUntil(0.5 - 2 * FRAME);
  EXPECT_TRUE(g.camAngle1->activeSelf());
  Tap();  // taps during the opening are ignored
  RunUntil(0.5 + 2 * FRAME);
  EXPECT_FALSE(g.camAngle1->activeSelf());
  EXPECT_TRUE(g.camAngle2->activeSelf());
  RunUntil(1.0 + FRAME);  // the turn takes 0.5 s
  EXPECT_NEAR(g.victimRoot->eulerAngles().y, 90.0f, 0.5f);
  EXPECT_TRUE(g.rivalAnim->GetCurrentStateInfo().IsName("ButtHold") ||
              g.rivalAnim->GetCurrentStateInfo().IsName(P::BUTT));
  EXPECT_TRUE(g.playerAnim->GetCurrentStateInfo().IsName(P::PRE_JUTSU));
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  RunUntil(1.2 + FRAME);
  EXPECT_NEAR(StateAt("Playing") - created, 1.2, 1.5 * FRAME);
  EXPECT_TRUE(g.tutorial->activeInHierarchy());
  EXPECT_TRUE(g.timer->isStarted);
  EXPECT_FALSE(g.isClicked);  // the tap of the opening did not count
  // Play began at 1.2 s, so this leaves the gauge swinging for 2.8 s without a touch.
  RunUntil(4.0);
  EXPECT_EQ(g.gameState(), GameState::Playing);  // nothing happens without a tap
}

TEST_F(ButtJutsuGame, TheJabLaunchesTheVictimAndTheClearComesOnce) {
  StartWith(1);
  ButtJutsuGameManager& g = Game();
  RunUntil(1.6);
  Tap();
  // The tap moves the game to PreGameOver, and the jab's timings below are measured from that
  // moment.
  const double released = StateAt("PreGameOver");
  ASSERT_GT(released, 0.0);
  EXPECT_FALSE(g.timer->isStarted);
  EXPECT_FALSE(g.timer->gameObject().activeSelf());
  EXPECT_FALSE(g.tutorial->activeSelf());
  // Kept to compare at the end, when the needle must not have moved at all.
  const float needle = g.timer->progress;
  // The animator may still be blending into the jab, so the state it is heading for counts as well
  // as the current one.
  RunUntil([&] {
    return g.playerAnim->GetCurrentStateInfo().IsName(P::JUTSU) ||
           g.playerAnim->GetNextStateInfo().IsName(P::JUTSU);
  });
  EXPECT_NEAR(world.clock.Time() - released, 0.1, 2 * FRAME);
  // Taken before the launch, because the flight is worked out from where the victim stood.
  const eng::Vec3 start = g.victimRoot->position();

  // The jab lands when "Jutsu" (0.5 s) has played once.
  ASSERT_TRUE(UntilLaunch());
  const double launch = world.clock.Time();
  EXPECT_NEAR(launch - released, 0.1 + 0.5, 3 * FRAME);
  EXPECT_TRUE(g.smokeEffect->IsPlaying());
  EXPECT_TRUE(g.camAngle2->activeSelf());
  EXPECT_EQ(g.gameState(), GameState::PreGameOver);
  Tap();  // taps after the jab change nothing

  RunUntil([&] { return !g.camAngle2->activeSelf(); });
  EXPECT_NEAR(world.clock.Time() - launch, 0.15, 1.5 * FRAME);
  EXPECT_TRUE(g.camAngle3->activeSelf());
  // The win comes 2 s after the cut to the third camera, which itself comes 0.15 s after the
  // launch.
  RunUntil([&] { return g.gameState() == GameState::Win; });
  EXPECT_NEAR(world.clock.Time() - launch, 0.15 + 2.0, 1.5 * FRAME);
  EXPECT_FALSE(g.camAngle3->activeSelf());
  EXPECT_TRUE(g.camAngle4->activeSelf());
  // Two seconds into an 8 s flight to (30, 45, 0.4), one arc of height 1, the default ease
  // (OutQuad: 0.4375 of the way).
  const eng::Vec3 at = g.victimRoot->position();
  // The flight began at the launch, so by the win it has run 2.15 s of its 8 s, not 2. That gives
  // e = 1 - 0.73125 squared, about 0.465.
  const float e = 1.0f - (1.0f - 2.15f / 8.0f) * (1.0f - 2.15f / 8.0f);
  EXPECT_NEAR(at.x, start.x + (30.0f - start.x) * e, 0.05f);
  // The last term is the arc: 0 at both ends, 1 at e = 0.5, and about 0.995 here.
  EXPECT_NEAR(at.y, start.y + (45.0f - start.y) * e + 4.0f * e * (1.0f - e), 0.05f);
  EXPECT_NEAR(at.z, start.z + (0.4f - start.z) * e, 0.01f);
  // The cheer and the confetti are checked one frame after the state turns to Win.
  world.Frame();
  EXPECT_TRUE(g.playerAnim->GetCurrentStateInfo().IsName(P::WIN) ||
              g.playerAnim->GetNextStateInfo().IsName(P::WIN));
  EXPECT_TRUE(EffectManager::Singleton->_confettis[0]->IsPlaying());
  // The report is due 1 s after the win; the extra half second would let a second one show up in
  // the count.
  RunFor(1.5);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_NEAR(TimeOf("clear_shown") - StateAt("Win"), 1.0, 1.5 * FRAME);
  EXPECT_EQ(g.timer->progress, needle);  // the gauge stayed where the tap left it
}

// The gauge is decoration: wherever the needle is, the clear comes the same time after the tap.
TEST_F(ButtJutsuGame, TheOutcomeDoesNotDependOnTheGauge) {
  // Play starts at 1.2 s, so these taps come 0.05, 0.4 and 1.1 s into the swing.
  for (double at : {1.25, 1.6, 2.3}) {
    SCOPED_TRACE(at);
    // Drops the previous pass's events, so the count and times below belong to this pass alone.
    events.clear();
    StartWith(1);
    RunUntil(at);
    Tap();
    const double released = StateAt("PreGameOver");
    // The clear is due 3.75 s after the tap, which leaves 0.75 s in which a repeat would be
    // counted.
    RunFor(4.5);
    EXPECT_EQ(Count("clear_shown"), 1);
    // 0.1 s, "Jutsu" once (0.5 s), 0.15 + 2 s, then the report 1 s later.
    EXPECT_NEAR(TimeOf("clear_shown") - released, 0.1 + 0.5 + 2.15 + 1.0, 4 * FRAME);
  }
}

TEST_F(ButtJutsuGame, WithoutAPlayerAnimatorTheJabStillEndsInAWin) {
  StartWith(1);
  RunUntil(1.4);
  // Removed after play has begun and before the tap, so the jab has no "Jutsu" clip to wait for.
  eng::DestroyNow(*Game().playerAnim);
  Tap();
  // With the animator present the win takes about 2.75 s from the tap, so the 3 s limit also rules
  // out a much longer wait.
  EXPECT_TRUE(RunUntil([&] { return Game().gameState() == GameState::Win; }, 3.0));
  RunFor(1.5);
  EXPECT_EQ(Count("clear_shown"), 1);
}

}  // namespace
}  // namespace mischief::buttjutsu
