/*
 * Plays hammer stages in the real game scene and checks victim choice, walk, reach, swing timing,
 * the win sequence and the rewarded swap of weapon. A test calls StartWith, then StartPlaying to
 * get past the opening second, and steps frames until a distance or time is reached before it
 * taps. Timings come from the recorded events, measured against the stage's creation or the swing,
 * mostly within one and a half frames. The catalogue test runs without the fixture, since it needs
 * no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "game/core/EffectManager.h"
#include "game/core/StageCatalogue.h"
#include "game/minigames/KindList.h"
#include "game/minigames/smashhead/RegisterSmashHead.h"
#include "game/minigames/smashhead/SmashHeadAnimations.h"
#include "game/minigames/smashhead/SmashHeadGameManager.h"
#include "game/minigames/smashhead/SmashHeadStageManager.h"
#include "tests/game/minigames/support/KindFixture.h"

namespace mischief::smashhead {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// The using-declaration keeps the base's positional Tap visible, which the no-argument Tap would
// otherwise hide. Mark repeats the rule the swing is measured by: half a unit left of the player,
// so a player at x = 1.0 gives a mark at 0.5.
class SmashHeadGame : public mischief::testing::KindFixture<SmashHeadStageManager> {
 protected:
  SmashHeadGame() : KindFixture(&RegisterSmashHead) {}
  using KindFixture::Tap;
  // A tap on the play field, clear of the reward button.
  void Tap() { Tap(eng::Vec2(330.0f, 420.0f)); }
  float Mark() { return Game().playerAnim->transform().position().x - 0.5f; }
  // Stops the victim's walk and puts it at world x.
  void HoldVictimAt(float x) {
    eng::Transform& t = *Game().victim->trans;
    // The walk tween has to stop first, or it would move the victim off x again on a later frame.
    eng::Tweens::Pause(t);
    eng::Vec3 p = t.position();
    p.x = x;
    t.SetPosition(p);
  }
  void PressRewardButton() {
    // Lays the UI out now, so that TapUi takes the button's centre from current positions.
    world.System<eng::UiSystem>().UpdateLayout();
    TapUi(Game().rewardButton->gameObject());
  }
  // Runs until a rewarded video asked for is over.
  bool UntilRewarded() {
    // At most 1200 frames, 20 s of game time; a video that never pays out gives false instead of
    // hanging.
    for (int i = 0; i < 60 * 20 && !Game().isUsingShit; ++i) world.Frame();
    return Game().isUsingShit;
  }
};

TEST_F(SmashHeadGame, ExactlyTheChosenVictimWalksAndAnIndexPastThemPlaysTheFirst) {
  for (int target : {0, 1, 2, 5}) {
    SCOPED_TRACE(target);
    // Both records go before each start: an old warning would satisfy Logged, and TimeOf returns
    // the first match, so `created` would come from an earlier stage.
    log.clear();
    events.clear();
    StartWith({SmashHeadDataSet{target}});
    SmashHeadGameManager& g = Game();
    ASSERT_EQ(g.victims.size(), 3u);
    // Targets 0 to 2 show themselves; 5 is past the three victims and falls back to 0.
    const int shown = target < 3 ? target : 0;
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(g.victims[i]->gameObject().activeSelf(), int(i) == shown);
    EXPECT_EQ(g.victim.Get(), g.victims[size_t(shown)].Get());
    EXPECT_EQ(g.victimHead.Get(), g.victim->VictimHead.Get());
    EXPECT_EQ(Logged("SmashHead: TargetIndex 5 out of range; using 0"), target == 5);
  }
}

TEST(SmashHeadCatalogue, AVictimTheTemplateLacksStopsTheLoadAndTheShippedSixPickAll) {
  // The nearest bad index on each side: 3 is one past the last victim, -1 one before the first.
  for (int bad : {3, -1}) {
    try {
      SmashHeadDataSet{bad}.Check(Where{"catalogue.json", 2, "dataSet"});
      ADD_FAILURE() << bad << " accepted";
    } catch (const DataError& e) {
      EXPECT_EQ(e.field, "dataSet.TargetIndex");
    }
  }
  RegisterAllKinds();
  const StageCatalogue c =
      LoadStageCatalogue(std::string(MISCHIEF_SOURCE_DIR) + "/assets/catalogue.json");
  // A multiset keeps duplicates, so its size counts the stages, while the set built from it below
  // shows which victims they use.
  std::multiset<int> victims;
  for (const StageData& s : c.stages)
    if (s.Type() == StageType::SmashHead) victims.insert(s.DataSet<SmashHeadDataSet>().TargetIndex);
  EXPECT_EQ(victims.size(), 6u);
  EXPECT_EQ(std::set<int>(victims.begin(), victims.end()), (std::set<int>{0, 1, 2}));
}

// Every victim's walk crosses the mark both ways, a leg taking its speed in seconds, and the
// three go at different paces.
TEST_F(SmashHeadGame, EveryWalkCrossesTheMarkAtItsOwnPace) {
  std::set<float> speeds;
  for (int target : {0, 1, 2}) {
    SCOPED_TRACE(target);
    events.clear();
    StartWith({SmashHeadDataSet{target}});
    SmashHeadVictim& v = *Game().victim;
    speeds.insert(v.speed);
    const float mark = Mark();
    const float x1 = v.walkPoint1->position().x, x2 = v.walkPoint2->position().x;
    EXPECT_LT(std::min(x1, x2), mark - 0.3f);
    EXPECT_GT(std::max(x1, x2), mark + 0.3f);
    // Two legs: at each end on time, and within reach once on the way.
    int inReach = 0;
    double atPoint1 = -1;
    // `speed` is the seconds one leg takes, so two legs last twice that: a speed of 2 runs for 4.1
    // s. The 0.1 s extra is why the end position below gets a wider tolerance than the arrival at
    // point 1.
    while (Since() < 2 * v.speed + 0.1) {
      Frame();
      // Counts frames within reach, not passes.
      inReach += Game().DistanceToMark() < 0.3f;
      // Keeps the first arrival; the negative start value marks point 1 as not yet reached.
      if (atPoint1 < 0 && std::fabs(v.trans->position().x - x1) < 1e-4f) atPoint1 = Since();
    }
    EXPECT_NEAR(atPoint1, v.speed, 1.5 * FRAME);
    EXPECT_GE(inReach, 2);
    EXPECT_NEAR(v.trans->position().x, x2, 0.05f);
  }
  EXPECT_EQ(speeds.size(), 3u);
  EXPECT_EQ(SmashHeadVictim().speed, 2.0f);
}

TEST_F(SmashHeadGame, TapsDuringTheFirstSecondDoNothing) {
  StartWith(1);
  SmashHeadGameManager& g = Game();
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  RunUntil(0.5);
  // With the victim held on the mark, a tap that got through would both count as a swing and win,
  // so the checks below can't pass through a mere miss.
  HoldVictimAt(Mark());
  Tap();
  RunUntil(1.0 - 4 * FRAME);
  Tap();  // its release comes two frames before play begins
  EXPECT_EQ(g.Swings(), 0);
  EXPECT_EQ(g.gameState(), GameState::Prepare);
  EXPECT_TRUE(g.rewardButton->gameObject().activeSelf());
  EXPECT_FALSE(g.victim->hitGuide->activeSelf());
  RunUntil(1.0 + FRAME);
  EXPECT_NEAR(StateAt("Playing") - created, 1.0, 1.5 * FRAME);
  EXPECT_TRUE(g.victim->hitGuide->activeSelf());  // in reach, and now it shows
}

// The reach is strict: 0.3 from the mark misses, 0.29 hits.
TEST_F(SmashHeadGame, ASwingHitsOnlyNearerThanThreeTenthsOfTheMark) {
  const std::pair<float, bool> cases[] = {
      {0.3f, false}, {0.29f, true}, {-0.29f, true}, {0.6f, false}};
  for (const auto& [offset, hits] : cases) {
    SCOPED_TRACE(offset);
    events.clear();
    StartWith(1);
    StartPlaying();
    SmashHeadGameManager& g = Game();
    // A mark at x = 0.5 exactly, so that the distances are exact in floats.
    eng::Transform& player = g.playerAnim->transform();
    player.SetPosition(eng::Vec3(1.0f, player.position().y, player.position().z));
    // An offset of 0.3 puts the victim at 0.8, exactly 0.3 away and so out of reach; -0.29 puts it
    // at 0.21, within reach on the other side.
    HoldVictimAt(0.5f + offset);
    // One frame lets the guide follow the new position before it is checked.
    Frame();
    EXPECT_EQ(g.victim->hitGuide->activeSelf(), hits);
    Tap();
    EXPECT_EQ(g.Swings(), 1);
    EXPECT_EQ(g.gameState(), hits ? GameState::Win : GameState::Playing);
    EXPECT_FALSE(g.rewardButton->gameObject().activeSelf());  // gone at the first swing
  }
}

TEST_F(SmashHeadGame, AMissSwingsAndTheNextPassCanStillHit) {
  StartWith(1);
  StartPlaying();
  SmashHeadGameManager& g = Game();
  ASSERT_TRUE(RunUntil([&] { return g.DistanceToMark() > 0.8f; }));
  Tap();
  EXPECT_EQ(g.Swings(), 1);
  world.Frame();
  // The swing may still be blending in, so the state counts whether it is current or next.
  EXPECT_TRUE(g.playerAnim->GetCurrentStateInfo().IsName(SmashHeadParams::HIT) ||
              g.playerAnim->GetNextStateInfo().IsName(SmashHeadParams::HIT));
  EXPECT_EQ(g.gameState(), GameState::Playing);
  ASSERT_TRUE(RunUntil([&] { return g.DistanceToMark() > 0.8f; }));
  Tap();  // a second miss
  ASSERT_TRUE(RunUntil([&] { return g.DistanceToMark() < 0.2f; }, 6.0));
  Tap();
  EXPECT_EQ(g.Swings(), 3);
  EXPECT_EQ(g.gameState(), GameState::Win);
  EXPECT_EQ(Count("clear_shown"), 0);
}

TEST_F(SmashHeadGame, AHitStopsTheVictimThenTheWinViewConfettiAndOneReport) {
  StartWith(1);
  StartPlaying();
  SmashHeadGameManager& g = Game();
  // Half the reach leaves room for the victim to walk on while the tap is delivered.
  ASSERT_TRUE(RunUntil([&] { return g.DistanceToMark() < 0.15f; }, 6.0));
  Tap();
  const double swing = StateAt("Win");
  // StateAt gives -1 when the state was never entered, which would make every later time
  // difference meaningless.
  ASSERT_GT(swing, 0.0);
  EXPECT_FALSE(g.victim->hitGuide->activeSelf());
  EXPECT_FALSE(g.hint->activeSelf());
  // The blow lands 0.2 s after the swing: the reaction, the stars, and the walk stops.
  RunUntil([&] { return g.victim->hitParticle->IsPlaying(); });
  EXPECT_NEAR(world.clock.Time() - swing, 0.2, 1.5 * FRAME);
  world.Frame();
  const eng::Vec3 stopped = g.victim->trans->position();
  EXPECT_TRUE(g.victim->anim->GetCurrentStateInfo().IsName(SmashHeadParams::HIT) ||
              g.victim->anim->GetNextStateInfo().IsName(SmashHeadParams::HIT));
  // Ends about 0.92 s after the swing, long enough to show the victim stays put and just short of
  // the confetti at 1 s.
  RunFor(0.7);
  EXPECT_EQ(g.victim->trans->position(), stopped);
  EXPECT_FALSE(EffectManager::Singleton->_confettis[0]->IsPlaying());

  // One second after the swing the camera moves to the win view in 1 s and the confetti plays.
  RunUntil([&] { return EffectManager::Singleton->_confettis[0]->IsPlaying(); });
  EXPECT_NEAR(world.clock.Time() - swing, 1.0, 1.5 * FRAME);
  world.Frame();
  EXPECT_TRUE(g.playerAnim->GetCurrentStateInfo().IsName(SmashHeadParams::WIN) ||
              g.playerAnim->GetNextStateInfo().IsName(SmashHeadParams::WIN));
  // The 1 s camera move plus a small margin, so the view is compared at rest.
  RunFor(1.05);
  const eng::Transform& cam = g.cam->transform();
  EXPECT_NEAR(cam.position().x, 0.89f, 1e-3f);
  EXPECT_NEAR(cam.position().y, 2.58f, 1e-3f);
  EXPECT_NEAR(cam.position().z, -10.0f, 1e-3f);
  const eng::Vec3 forward = cam.forward();
  const eng::Vec3 expected =
      eng::Quat(glm::radians(eng::Vec3(-6.01f, -5.94f, 0.0f))) * eng::Vec3(0, 0, 1);
  // The dot product of two unit vectors is 1 when they agree; 1e-5 allows about a quarter of a
  // degree. Roll about the view axis is not covered.
  EXPECT_NEAR(glm::dot(forward, expected), 1.0f, 1e-5f);
  EXPECT_EQ(Count("clear_shown"), 1);
  // The 1 s wait after the swing plus the 1 s camera move.
  EXPECT_NEAR(TimeOf("clear_shown") - swing, 2.0, 1.5 * FRAME);
  Tap();  // nothing more
  EXPECT_EQ(g.Swings(), 1);
}

TEST_F(SmashHeadGame, ThePoopButtonAsksOncePerTapOnReleaseAndItsPressDoesNotSwing) {
  StartWith(1);
  StartPlaying();
  SmashHeadGameManager& g = Game();
  ButtonElement& b = *g.rewardButton;
  // Feeds the button's stream directly, true for press and false for release, so request counting
  // is tested apart from touch input.
  b.OnTouch.OnNext(true);
  EXPECT_EQ(g.Reward()->Requests(), 0);  // not on the press
  b.OnTouch.OnNext(false);
  EXPECT_EQ(g.Reward()->Requests(), 1);
  b.OnTouch.OnNext(true);
  b.OnTouch.OnNext(false);
  EXPECT_EQ(g.Reward()->Requests(), 1);  // not while one is up
  ASSERT_TRUE(UntilRewarded());
  EXPECT_TRUE(g.shit->activeInHierarchy());
  EXPECT_FALSE(g.hammer->activeInHierarchy());
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_TRUE(b.checkImage->gameObject().activeSelf());
  EXPECT_EQ(g.Swings(), 0);
  EXPECT_EQ(g.gameState(), GameState::Playing);
}

TEST_F(SmashHeadGame, ATouchOnTheButtonItselfNeverSwings) {
  StartWith(1);
  StartPlaying();
  SmashHeadGameManager& g = Game();
  // On the mark, a touch leaking through the button would win the stage. This time the press goes
  // through real pointer input.
  HoldVictimAt(Mark());
  PressRewardButton();
  EXPECT_EQ(g.Swings(), 0);
  EXPECT_EQ(g.gameState(), GameState::Playing);
  EXPECT_EQ(g.Reward()->Requests(), 1);
}

TEST_F(SmashHeadGame, WithTheDungPileThePieceLandsOnTheHeadFourTenthsAfterTheSwing) {
  StartWith(1);
  StartPlaying();
  SmashHeadGameManager& g = Game();
  g.rewardButton->OnTouch.OnNext(false);
  ASSERT_TRUE(UntilRewarded());
  ASSERT_TRUE(RunUntil([&] { return g.DistanceToMark() < 0.15f; }, 6.0));
  Tap();
  const double swing = StateAt("Win");
  // Landing is seen as the piece becoming a child of the victim's head.
  RunUntil([&] { return g.shitPiece->transform().parent() == g.victimHead.Get(); });
  EXPECT_NEAR(world.clock.Time() - swing, 0.4, 1.5 * FRAME);
  RunFor(0.2 + FRAME);
  // Local position is relative to the head, so near zero means the piece has settled on it, 0.2 s
  // after being attached.
  EXPECT_LT(glm::length(g.shitPiece->transform().localPosition()), 1e-4f);
  EXPECT_TRUE(g.shitPiece->activeInHierarchy());
}

}  // namespace
}  // namespace mischief::smashhead
