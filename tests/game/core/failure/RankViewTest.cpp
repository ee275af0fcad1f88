/*
 * Checks the rank view's texts and timing, first alone on a canvas and then inside the level loop.
 * A show starts from the fill before the clear, waits half a second, fills the bar in 0.8 s, ranks
 * up if the bar got full, and reports its end through OnRankProgressAnimationEnded. The last test
 * uses FailureFixture instead and wins nine levels in a row.
 */
#include <gtest/gtest.h>

#include "FailureFixture.h"
#include "engine/anim/AnimationSystem.h"
#include "game/core/ResultScreenViews.h"
#include "game/core/UiKit.h"

namespace mischief::testing {
namespace {

// The rank view alone on a canvas, with ranks A (3 levels) and B (5 levels).
class RankViewFixture : public ::testing::Test {
 protected:
  RankViewFixture() {
    world.System<eng::AnimationSystem>();
    world.MakeCurrent();
    eng::GameObject& canvas = UiKit::CreateCanvas("Canvas", 0);
    manager = &BuildRankView(canvas);
    manager->_ranks = {{3, "A"}, {5, "B"}};
    // Counts the ends as well as timing the latest, so that a repeated end or one after hiding is
    // noticed.
    manager->OnRankProgressAnimationEnded.push_back([this] {
      ++ended;
      endedAt = world.clock.Time();
    });
    world.Frame();
  }
  RankView& View() { return *manager->_rankView; }
  std::string Number() { return View()._rankNumberTxt->text; }
  std::string Name() { return View()._rankNameTxt->text; }
  std::string Rate() { return View()._progress->_rateText->text; }

  eng::World world;
  RankManager* manager = nullptr;
  int ended = 0;
  double endedAt = -1;
};

TEST_F(RankViewFixture, StepWithoutRankUpFillsInPointEightSecondsAfterHalfASecond) {
  ASSERT_FALSE(manager->IsShown());
  const double start = world.clock.Time();
  // Clear 2 is the second of A's three levels, so the bar goes from 1/3 to 2/3.
  manager->ShowRankView(2);
  EXPECT_TRUE(manager->IsShown());
  EXPECT_EQ(Number(), "Rank 1");
  EXPECT_EQ(Name(), "A");
  EXPECT_EQ(Rate(), "33 %");
  world.RunFor(0.45);
  EXPECT_EQ(Rate(), "33 %") << "the bar waits for the view to show";
  // At 0.9 s, 0.4 s of the fill has passed, which puts the bar near 0.5, midway between 1/3 and
  // 2/3.
  world.RunFor(0.45);  // half way through the fill
  const float mid = View().FillAmount();
  EXPECT_GT(mid, 0.4f);
  EXPECT_LT(mid, 0.6f);
  world.RunFor(0.5);
  EXPECT_EQ(Rate(), "66 %");
  EXPECT_EQ(Number(), "Rank 1");
  EXPECT_EQ(ended, 0);
  world.RunFor(1.0);
  EXPECT_EQ(ended, 1);
  // Waiting, filling and a last 0.6 s add up to 1.9 s.
  EXPECT_NEAR(endedAt - start, 0.5 + 0.8 + 0.6, 2.5 / 60);
  EXPECT_FALSE(View()._rankViewAnimator->GetCurrentStateInfo().IsName("RankUp"));
}

TEST_F(RankViewFixture, FillingStepRanksUpToTheNextTitleAndPlaysRankUp) {
  const double start = world.clock.Time();
  manager->ShowRankView(3);
  EXPECT_EQ(Rate(), "66 %");
  float maxFill = 0.0f;
  // The fill ends at 0.5 + 0.8 = 1.3 s, so stopping at 1.25 s catches a nearly full bar with the
  // old rank still showing.
  while (world.clock.Time() - start < 1.25) {
    world.Frame();
    maxFill = std::max(maxFill, View().FillAmount());
  }
  EXPECT_GT(maxFill, 0.95f);
  EXPECT_EQ(Number(), "Rank 1");
  world.RunFor(0.1);
  EXPECT_EQ(Number(), "Rank 2");
  EXPECT_EQ(Name(), "B");
  EXPECT_EQ(Rate(), "0 %");
  for (eng::Animator* a : {View()._rankViewAnimator.Get(), View()._rankNumberAnimator.Get(),
                           View()._rankNameAnimator.Get()})
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName(RankView::RANK_UP_ANIMATION_NAME));
  world.RunFor(2.0);
  EXPECT_EQ(ended, 1);
  // The rank-up adds 1.0 s to the 1.9 s of a plain step.
  EXPECT_NEAR(endedAt - start, 0.5 + 0.8 + 1.0 + 0.6, 2.5 / 60);
  EXPECT_GT(View()._rankViewAnimator->transform().localScale().x, 0.99f) << "back at rest";
}

TEST_F(RankViewFixture, HidingStopsTheAnimationAndANewShowReplacesTheOld) {
  manager->ShowRankView(3);
  // This is 0.3 s into the fill, before the rank-up due at 1.3 s.
  world.RunFor(0.8);
  manager->HideRankView();
  EXPECT_FALSE(manager->IsShown());
  world.RunFor(3.0);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(Number(), "Rank 1") << "no rank-up behind the hidden view";

  manager->ShowRankView(4);
  world.RunFor(0.7);
  // Arrives while the bar for clear 4 is still filling, and only this show may report an end.
  // Clear 9 is the first after 3 + 5 = 8 levels, hence rank 3 with the bar at 1/5.
  manager->ShowRankView(9);
  world.RunFor(3.0);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Number(), "Rank 3");
  EXPECT_EQ(Rate(), "20 %");
}

// Through the level loop: each clear shows the rank for the count including it, and the view
// is gone once the level is counted.
TEST_F(FailureFixture, RankViewFollowsTheClearedLevels) {
  StartGameScene();
  Loop()._rankManager->_ranks = {{3, "A"}, {5, "B"}};
  // A level that fills its rank, such as the third, finishes on the next rank's empty bar, so its
  // row holds "Rank 2" and "0 %", not "100 %".
  const struct {
    const char* number;
    const char* name;
    const char* rate;  // when the animation is over
  } levels[] = {{"Rank 1", "A", "33 %"}, {"Rank 1", "A", "66 %"}, {"Rank 2", "B", "0 %"},
                {"Rank 2", "B", "20 %"}, {"Rank 2", "B", "40 %"}, {"Rank 2", "B", "60 %"},
                {"Rank 2", "B", "80 %"}, {"Rank 3", "B", "0 %"},  {"Rank 3", "B", "20 %"}};
  int level = 0;
  for (const auto& l : levels) {
    ++level;
    Run(1.1);
    Losing().Win();
    Run(2.9);
    EXPECT_FALSE(Shown("_rankView")) << level << ": shown 3 s after the clear screen";
    // Now 5.5 s after the win: the view came up at about 3 s and its bar was done 1.3 s later, so
    // the texts are final.
    Run(2.6);
    ASSERT_TRUE(Shown("_rankView")) << level;
    EXPECT_EQ(TextOf("_rankNumberTxt"), l.number) << level;
    EXPECT_EQ(TextOf("_rankNameTxt"), l.name) << level;
    EXPECT_EQ(TextOf("_rateText"), l.rate) << level;
    Run(0.6);
    EXPECT_FALSE(Shown("_rankView")) << level;
    EXPECT_EQ(ClearedLevel::Value, level);
    if (Shown("ReviewLater")) Tap("ReviewLater");  // the third clear's review prompt
  }
  // Nine clears at 50 coins each make 450.
  EXPECT_EQ(Coins(), 50 * level);
}

}  // namespace
}  // namespace mischief::testing
