#include <gtest/gtest.h>

#include <map>

#include "FailureFixture.h"
#include "game/core/UiKit.h"

namespace mischief::testing {
namespace {

// The counting panel (the default pattern): with no touch the count shows 4, 3, 2, 1, 0 one
// second each in game time, then the moving-on panel for 2 s, then the level is counted once
// without coins and the next one starts.
TEST_F(FailureFixture, CountRunsFiveToZeroThenMovesOnAndCountsOnce) {
  StartGameScene();
  Run(1.1);
  const int created = LosingGameManager::created;
  LoseNow();
  ASSERT_TRUE(Shown("_failurePanelV2"));
  EXPECT_FALSE(Shown("_failurePanelV1"));
  EXPECT_EQ(TextOf("_progressCount"), "4") << "the first value is written at the first frame's end";
  const double lostAt = Now();

  std::vector<std::string> order;
  std::map<std::string, int> frames;
  float lastFill = 1.0f;
  double movingOnAt = -1;
  while (Now() - lostAt < 5.5) {
    const std::string label = TextOf("_progressCount");
    if (label != "<hidden>") {
      if (order.empty() || order.back() != label) order.push_back(label);
      ++frames[label];
      const float fill = Loop()._failurePanelManager->_progress->fillAmount;
      EXPECT_LE(fill, lastFill);
      EXPECT_GE(fill, 0.0f);
      lastFill = fill;
    } else if (movingOnAt < 0 && Shown("_nextPanel")) {
      movingOnAt = Now();
    }
    world.Frame();
  }
  EXPECT_EQ(order, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
  for (const char* s : {"4", "3", "2", "1"}) EXPECT_NEAR(frames[s], 60, 1) << s;
  EXPECT_NEAR(frames["0"], 60, 2);
  EXPECT_LT(lastFill, 0.02f);
  EXPECT_FLOAT_EQ(Loop()._failurePanelManager->_progress->fillAmount, 0.0f) << "ends empty";
  EXPECT_NEAR(movingOnAt - lostAt, 5.0, 2.5 / 60);
  EXPECT_TRUE(Shown("MovingOnText"));
  EXPECT_EQ(ClearedLevel::Value, 0);

  Run(2.0);
  EXPECT_NEAR(TimeOf("cleared", lostAt) - lostAt, 7.0, 2.5 / 60);
  Run(10.0);  // the next level plays on: nothing ends twice
  EXPECT_EQ(Count("cleared"), 1);
  EXPECT_EQ(ClearedLevel::Value, 1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(Shown("failerCanvas"));
  EXPECT_EQ(LosingGameManager::created, created + 1);
  EXPECT_EQ(Loop().levelText->text, "Level 2");
}

TEST_F(FailureFixture, NoThanksMidCountShowsMovingOnAtOnceAndCountsTwoSecondsLater) {
  StartGameScene();
  Run(1.1);
  LoseNow();
  Run(2.0);  // 3 s left
  ASSERT_EQ(TextOf("_progressCount"), "2");
  Tap("OnClickNoTnx");
  const double tappedAt = Now();
  EXPECT_FALSE(Shown("_prevPanel"));
  EXPECT_TRUE(Shown("_nextPanel"));
  Run(1.9);
  EXPECT_EQ(ClearedLevel::Value, 0);
  Run(0.2);
  EXPECT_EQ(ClearedLevel::Value, 1);
  EXPECT_NEAR(TimeOf("cleared", tappedAt) - tappedAt, 2.0, 1.5 / 60);
  Run(6.0);
  EXPECT_EQ(Count("cleared"), 1) << "the stopped count must not end a second time";
  EXPECT_EQ(Coins(), 0);
}

// Retry for a reward in the last second: the video pauses game time, so the count cannot run
// out under it; once rewarded the level is played again, uncounted, and the old count is gone.
TEST_F(FailureFixture, RewardedRetryMidCountIsNotOvertakenByTheCount) {
  StartGameScene();
  Run(1.1);
  const int created = LosingGameManager::created;
  LoseNow();
  Run(4.2);
  ASSERT_EQ(TextOf("_progressCount"), "0");
  Tap("OnClickRetryWithAdScene");
  world.Frame();
  ASSERT_TRUE(world.clock.Paused()) << "a rewarded card is up";
  const double pausedAt = Now();
  for (int i = 0; i < 60 * 20 && world.clock.Paused(); ++i) world.Frame();
  EXPECT_NEAR(Now(), pausedAt, 1e-9) << "no game time passes under the card";
  Run(1.0);
  EXPECT_EQ(LosingGameManager::created, created + 1) << "the level is played again";
  EXPECT_FALSE(Shown("failerCanvas"));
  Run(10.0);
  EXPECT_EQ(Count("cleared"), 0);
  EXPECT_EQ(ClearedLevel::Value, 0);
  EXPECT_EQ(Loop().levelText->text, "Level 1");
}

TEST_F(FailureFixture, ShowingAgainRestartsTheCountFromFive) {
  StartGameScene();
  Run(1.1);
  LoseNow();
  Run(3.0);
  ASSERT_EQ(TextOf("_progressCount"), "1");
  FailurePanelManager& panel = *Loop()._failurePanelManager;
  panel.Show();
  const double again = Now();
  world.Frame();
  EXPECT_EQ(TextOf("_progressCount"), "4");
  EXPECT_GT(panel._progress->fillAmount, 0.99f);
  Run(6.9);
  EXPECT_EQ(ClearedLevel::Value, 0) << "the first count is gone";
  Run(0.3);
  EXPECT_EQ(ClearedLevel::Value, 1);
  EXPECT_NEAR(TimeOf("cleared", again) - again, 7.0, 2.5 / 60);
}

// Any pattern but 1 shows the plain panel: nothing counts and the panel never ends by itself.
TEST_F(FailureFixture, PlainPanelWaitsForAButton) {
  for (int pattern : {0, 2}) {
    Config().FailurePanelPattern.Value = pattern;
    StartGameScene();
    Run(1.1);
    LoseNow();
    EXPECT_TRUE(Shown("_failurePanelV1")) << pattern;
    EXPECT_FALSE(Shown("_failurePanelV2")) << pattern;
    Run(20.0);
    EXPECT_TRUE(Shown("failerCanvas")) << pattern;
    EXPECT_EQ(Count("cleared"), 0) << pattern;
    Tap("OnClickRetryScene");
    EXPECT_FALSE(Shown("failerCanvas")) << pattern;
  }
}

// The plain panel's no-thanks ends it like the counting one's: the moving-on panel, then the
// level counted 2 s later without coins.
TEST_F(FailureFixture, PlainPanelNoThanksShowsMovingOnThenCounts) {
  Config().FailurePanelPattern.Value = 0;
  StartGameScene();
  Run(1.1);
  LoseNow();
  Tap("OnClickNoTnx");
  const double tappedAt = Now();
  EXPECT_FALSE(Shown("_failurePanelV1"));
  EXPECT_TRUE(Shown("_nextPanel"));
  EXPECT_FALSE(Shown("_prevPanel"));
  Run(2.2);
  EXPECT_NEAR(TimeOf("cleared", tappedAt) - tappedAt, 2.0, 1.5 / 60);
  EXPECT_EQ(ClearedLevel::Value, 1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(Shown("failerCanvas"));
}

// Readable at a glance: every choice is a big button, and the paid ones carry the reward mark.
TEST_F(FailureFixture, ChoicesAreBigButtonsAndPaidOnesAreMarked) {
  for (int pattern : {0, 1}) {
    Config().FailurePanelPattern.Value = pattern;
    StartGameScene();
    Run(1.1);
    LoseNow();
    Run(1.2);  // pulses and pop-ins settle
    const std::map<std::string, bool> paid = {{"OnClickRetryScene", false},
                                              {"OnClickRetryWithAdScene", true},
                                              {"OnClickSkipScene", true},
                                              {"OnClickNoTnx", false}};
    int shown = 0;
    for (const auto& [name, isPaid] : paid) {
      eng::GameObject* go = world.Find(name);
      if (!go) continue;
      ++shown;
      const eng::Vec4 r = go->GetComponent<eng::RectTransform>()->ReferenceRect();
      EXPECT_GE(r.w, UiKit::MIN_BUTTON_HEIGHT) << pattern << " " << name;
      const eng::Transform* mark = nullptr;
      for (const eng::Transform* child : go->transform().children())
        if (child->gameObject().name == "RewardMark") mark = child;
      EXPECT_EQ(mark != nullptr, isPaid) << pattern << " " << name;
    }
    EXPECT_EQ(shown, pattern == 1 ? 2 : 4) << pattern;
  }
}

}  // namespace
}  // namespace mischief::testing
