#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "ButtSlapFixture.h"
#include "game/core/EffectManager.h"
#include "game/core/ProgressValues.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/buttslap/ButtSlapAnimations.h"
#include "game/minigames/buttslap/ButtSlapTemplate.h"

namespace mischief::buttslap::testing {
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr double PLAYING_AT = 0.1 + 1.0;

int ShownCount(const std::vector<eng::Ref<eng::Animator>>& variants) {
  int n = 0;
  for (const auto& v : variants) n += v && v->gameObject().activeSelf();
  return n;
}

float Yaw(const eng::Transform& t) {
  const eng::Vec3 f = t.rotation() * eng::Vec3(0, 0, 1);
  return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}

struct VariantCase {
  int target, player;
  int shownTarget, shownPlayer;  // the variants that must be the visible ones
};
// Test output names the case, not its bytes.
void PrintTo(const VariantCase& c, std::ostream* os) {
  *os << "target " << c.target << ", player " << c.player;
}

class ButtSlapVariants : public ButtSlapFixture,
                         public ::testing::WithParamInterface<VariantCase> {};

TEST_P(ButtSlapVariants, ExactlyTheChosenVictimAndPlayerAreShown) {
  const VariantCase c = GetParam();
  StartWith({{c.target, c.player}});
  ButtSlapGameManager& g = Game();
  ASSERT_EQ(g.rivalAnims.size(), size_t(VICTIM_VARIANTS));
  ASSERT_EQ(g.playerAnims.size(), size_t(PLAYER_VARIANTS));
  EXPECT_EQ(ShownCount(g.rivalAnims), 1);
  EXPECT_EQ(ShownCount(g.playerAnims), 1);
  EXPECT_EQ(g.rivalAnim.Get(), g.rivalAnims[size_t(c.shownTarget)].Get());
  EXPECT_EQ(g.playerAnim.Get(), g.playerAnims[size_t(c.shownPlayer)].Get());
  EXPECT_TRUE(g.rivalAnim->gameObject().activeInHierarchy());
  EXPECT_TRUE(g.playerAnim->gameObject().activeInHierarchy());
}

// Out-of-range indexes fall back to the first variant instead of failing.
INSTANTIATE_TEST_SUITE_P(Indexes, ButtSlapVariants,
                         ::testing::Values(VariantCase{0, 0, 0, 0}, VariantCase{2, 1, 2, 1},
                                           VariantCase{1, 2, 1, 2}, VariantCase{7, -1, 0, 0}));

TEST(ButtSlapCatalogue, ShippedEntriesPickVariantsTheTemplateHas) {
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  std::set<std::pair<int, int>> pairs;
  for (const StageData& s : c.stages) {
    if (s.Type() != StageType::ButtSlap) continue;
    const auto& d = s.DataSet<ButtSlapDataSet>();
    EXPECT_GE(d.TargetIndex, 0);
    EXPECT_LT(d.TargetIndex, VICTIM_VARIANTS);
    EXPECT_GE(d.PlayerIndex, 0);
    EXPECT_LT(d.PlayerIndex, PLAYER_VARIANTS);
    pairs.insert({d.TargetIndex, d.PlayerIndex});
  }
  EXPECT_GE(pairs.size(), 2u);
}

using ButtSlapGame = ButtSlapFixture;

TEST_F(ButtSlapGame, OpeningWalksUpThenPlaysWithTheGaugeSwinging) {
  StartWith({{0, 0}});
  ButtSlapGameManager& g = Game();
  EXPECT_EQ(BaseGameManager::Instance(), &g);
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  EXPECT_FALSE(g.tutorial->activeSelf());
  EXPECT_FALSE(g.timer->gameObject().activeSelf());
  EXPECT_EQ(g.dragHandler.Get(), LoopManager::Singleton->dragHandler.Get());

  RunUntil(0.5);
  EXPECT_TRUE(g.bgMover->isRunning);
  EXPECT_TRUE(g.playerAnim->GetCurrentStateInfo().IsName(ButtSlapParams::BOY_WALK) ||
              g.playerAnim->GetNextStateInfo().IsName(ButtSlapParams::BOY_WALK));
  const float street0 = g.bgMover->parts[0]->position().x;
  RunUntil(PLAYING_AT - 2 * FRAME);
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  EXPECT_LT(g.bgMover->parts[0]->position().x, street0);  // the street scrolls toward -x
  RunUntil(PLAYING_AT + FRAME);
  EXPECT_NEAR(StateAt("Playing") - created, PLAYING_AT, 1.5 * FRAME);
  EXPECT_TRUE(g.tutorial->activeInHierarchy());
  EXPECT_TRUE(g.timer->gameObject().activeInHierarchy());
  const float needle = g.timer->progress;
  RunUntil(PLAYING_AT + 0.2);
  EXPECT_NE(g.timer->progress, needle);
  EXPECT_NEAR(g.timer->progress, std::sin(g.timer->time), 1e-5f);

  // The walk-up ends 2 s after it began, this far behind the victim.
  RunUntil(0.1 + 1.8);
  EXPECT_GT(std::abs(g.playerRoot->position().x - (g.victimRoot->position().x - 0.68f)), 2e-3f)
      << "the walk-up ended early";
  RunUntil(0.1 + 2.0 + FRAME);
  EXPECT_NEAR(g.playerRoot->position().x, g.victimRoot->position().x - 0.68f, 1e-3f);
  EXPECT_EQ(g.gameState(), GameState::Playing);  // nothing happens without a tap
}

TEST_F(ButtSlapGame, TouchesThatBeginBeforePlayingAreIgnored) {
  StartWith({{0, 0}});
  RunUntil(0.4);
  Tap();  // a whole tap during the opening
  RunUntil(PLAYING_AT - 0.2);
  Press();  // held over the start of play, released after it
  RunUntil(PLAYING_AT + 0.3);
  Release();
  RunUntil(PLAYING_AT + 1.5);
  EXPECT_EQ(Game().gameState(), GameState::Playing);
  EXPECT_FALSE(Game().isClicked);
  EXPECT_TRUE(Game().tutorial->activeInHierarchy());
}

TEST_F(ButtSlapGame, AReleaseWithoutAPressWhilePlayingDoesNothing) {
  StartWith({{0, 0}});
  RunUntil(PLAYING_AT + 0.1);
  // The handler passes a release on only after a press, so send the release straight to its
  // stream, as a press that began over another element would.
  Game().dragHandler->_pointerUpSubject.OnNext(eng::Vec3(0));
  RunUntil(PLAYING_AT + 1.0);
  EXPECT_EQ(Game().gameState(), GameState::Playing);
}

TEST_F(ButtSlapGame, PressAndReleaseSlapsAndReportsTheClearOnce) {
  StartWith({{1, 2}});
  ButtSlapGameManager& g = Game();
  RunUntil(PLAYING_AT + 0.4);
  Press();
  world.Frame();
  EXPECT_TRUE(g.isClicked);
  EXPECT_EQ(g.gameState(), GameState::Playing);  // the press alone does not slap
  Release();
  world.Frame();
  const double released = world.clock.Time();
  EXPECT_EQ(g.gameState(), GameState::PreGameOver);
  EXPECT_FALSE(g.timer->isStarted);
  EXPECT_FALSE(g.tutorial->activeSelf());
  const float frozen = g.timer->progress;

  // Wait for the hit: the first view goes away and the street stops.
  while (g.camAngle1->activeSelf() && world.clock.Time() < released + 3) {
    EXPECT_TRUE(g.bgMover->isRunning);
    world.Frame();
  }
  const double hit = world.clock.Time();
  EXPECT_FALSE(g.camAngle1->activeSelf());
  EXPECT_TRUE(g.camAngle2->activeSelf());
  EXPECT_FALSE(g.bgMover->isRunning);
  EXPECT_FALSE(g.timer->gameObject().activeSelf());
  EXPECT_TRUE(g.boomEffect->IsPlaying());
  const auto spank = g.playerAnim->GetCurrentStateInfo();
  EXPECT_TRUE(spank.IsName(ButtSlapParams::SPANK));
  EXPECT_GT(spank.normalizedTime, 0.8f);
  // The clip reaches 80 % in about 0.64 s; one frame of slack each way.
  EXPECT_NEAR(hit - released, 0.8 * 0.8, 4 * FRAME);
  const float street = g.bgMover->parts[0]->position().x;
  const float runFrom = g.playerRoot->position().x;

  Tap();  // taps during the slap change nothing
  // The victim turns angry 0.7 s after the hit, in 0.5 s.
  const float victimYaw = Yaw(*g.victimRoot);
  world.RunFor(0.65);
  EXPECT_NEAR(Yaw(*g.victimRoot), victimYaw, 0.5f);
  world.RunFor(0.6);
  EXPECT_NEAR(Yaw(*g.victimRoot), 145.0f, 0.5f);
  world.RunFor(1.5 - 1.25 - 2 * FRAME - 3 * FRAME);
  EXPECT_EQ(g.gameState(), GameState::PreGameOver);
  world.RunFor(3 * FRAME);
  EXPECT_EQ(g.gameState(), GameState::Win);
  EXPECT_NEAR(StateAt("Win") - hit, 1.5, 1.5 * FRAME);
  EXPECT_NEAR(g.playerRoot->position().x, runFrom + 2.0f, 1e-3f);
  world.Frame();  // the win sequence's zero wait ends on the next frame
  EXPECT_TRUE(EffectManager::Singleton->_confettis[0]->IsPlaying());
  // The player turns to cheer in 0.7 s.
  world.RunFor(0.5);
  EXPECT_GT(std::abs(Yaw(*g.playerRoot) + 90.0f), 1.0f);
  world.RunFor(0.25);
  EXPECT_NEAR(Yaw(*g.playerRoot), -90.0f, 0.5f);

  world.RunFor(1.5 - 0.75);
  EXPECT_NEAR(TimeOf("clear_shown") - StateAt("Win"), 1.0, 1.5 * FRAME);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_EQ(g.timer->progress, frozen);  // the needle stayed where the tap left it
  EXPECT_EQ(g.bgMover->parts[0]->position().x, street);
  EXPECT_NEAR(Yaw(*g.victimRoot), 145.0f, 0.5f);
  EXPECT_NEAR(Yaw(*g.playerRoot), -90.0f, 0.5f);
  EXPECT_TRUE(g.playerAnim->GetCurrentStateInfo().IsName(ButtSlapParams::WIN));
  EXPECT_TRUE(g.rivalAnim->GetCurrentStateInfo().IsName("AngryHold"));  // "Angry" was fired
}

// The gauge is decoration: wherever the needle is, the clear comes the same time after the tap.
class ButtSlapTapMoment : public ButtSlapFixture, public ::testing::WithParamInterface<double> {};

TEST_P(ButtSlapTapMoment, TheOutcomeAndItsTimingDoNotDependOnTheGauge) {
  StartWith({{0, 0}});
  RunUntil(PLAYING_AT + GetParam());
  Tap();
  const double released = world.clock.Time() - FRAME;
  const float needle = Game().timer->progress;
  world.RunFor(4.0);
  EXPECT_EQ(Game().timer->progress, needle);
  EXPECT_EQ(Count("clear_shown"), 1);
  // "Spank" to 80 % (0.64 s), the run (1.5 s), the report delay (1 s).
  EXPECT_NEAR(TimeOf("clear_shown") - released, 0.64 + 1.5 + 1.0, 4 * FRAME);
}

INSTANTIATE_TEST_SUITE_P(NeedlePhases, ButtSlapTapMoment, ::testing::Values(0.05, 0.33, 0.95));

TEST_F(ButtSlapGame, WinGameWaitsItsDelayBeforeTheConfettiAndTheReport) {
  StartWith({{0, 0}});
  RunUntil(0.5);
  Game().WinGame(0.5f);
  const double t0 = world.clock.Time();
  EXPECT_EQ(Game().gameState(), GameState::Win);
  world.RunFor(0.4);
  EXPECT_FALSE(EffectManager::Singleton->_confettis[0]->IsPlaying());
  world.RunFor(0.2);
  EXPECT_TRUE(EffectManager::Singleton->_confettis[0]->IsPlaying());
  world.RunFor(1.2);
  EXPECT_NEAR(TimeOf("clear_shown") - t0, 0.5 + 1.0, 1.5 * FRAME);
}

TEST_F(ButtSlapGame, TheBotWinsLevelAfterLevelThroughPointerInputAlone) {
  StartWith({{0, 1}, {2, 0}});
  auto bot = AutoplayRegistry::Create("ButtSlap");
  ASSERT_NE(bot, nullptr);
  InjectedFinger finger(world);
  const double start = world.clock.Time();
  int managers = 0;
  const ButtSlapGameManager* last = nullptr;
  while (ClearedLevel::Value < 2 && world.clock.Time() < start + 30) {
    if (ButtSlapGameManager* g = ButtSlapGameManager::GetInstance(); g && g != last) {
      last = g;
      ++managers;
    }
    bot->Step(world, finger);
    world.Frame();
    finger.AfterFrame();
  }
  EXPECT_EQ(ClearedLevel::Value, 2);
  EXPECT_EQ(managers, 2);
  EXPECT_EQ(Count("clear_shown"), 2);
  // Opening 1.1 s, the slap about 3.2 s: the first clear comes well within 6 s.
  EXPECT_LT(TimeOf("clear_shown") - start, 6.0);
}

}  // namespace
}  // namespace mischief::buttslap::testing
