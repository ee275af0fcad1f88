#include <gtest/gtest.h>

#include <ostream>

#include "LoopFixture.h"
#include "engine/audio/Audio.h"
#include "game/core/CoinAnimator.h"
#include "game/core/FailurePanelManager.h"
#include "game/core/GameSettings.h"
#include "game/core/RankManager.h"
#include "game/core/Stores.h"
#include "game/core/TotalCoinObserver.h"
#include "game/core/TotalCoinText.h"
#include "game/services/HapticActiveManager.h"

namespace mischief::testing {
namespace {

TEST_F(LoopFixture, FreshInstallShowsLevelOneAndTheFirstClearCountsPaysAndOffersAnInterstitial) {
  StartGameScene();
  EXPECT_EQ(Loop().levelText->text, "Level 1");
  EXPECT_EQ(ClearedLevel::Value, 0);
  EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 0);
  Run(1.1);  // the base opening: Playing after 1 s
  EXPECT_EQ(Game().gameState(), GameState::Playing);

  Game().Win(1.0f);
  Run(1.1);
  const double shown = TimeOf("clear_shown");
  ASSERT_GT(shown, 0);
  EXPECT_TRUE(Shown("clearCanvas"));
  EXPECT_FALSE(Shown("inGameCanvas"));
  Run(6.5);
  EXPECT_EQ(ClearedLevel::Value, 1);
  EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 50);
  EXPECT_EQ(TotalCoin::Value, 50);
  EXPECT_EQ(CountAd("interstitial", "request"), 1);  // InterstitialFirstShow is 1
  // The save store's own "ClearedLevel" is never touched by the loop.
  EXPECT_FALSE(SaveStore().HasKey("ClearedLevel"));
  Run(8.0);  // the interstitial card plays out, then level 2 starts
  EXPECT_EQ(Loop().levelText->text, "Level 2");
}

// From the moment a stage is won the skip button is gone, and a skip that was already under way
// (its rewarded video playing) counts nothing: the level is counted once, with its coins.
TEST_F(LoopFixture, AWonStageCannotBeSkipped) {
  Config().InterstitialFirstShow.Value = 100;
  StartGameScene();
  Run(1.1);
  EXPECT_TRUE(Shown("_SkipBtn"));
  Game().Win(2.0f);
  EXPECT_FALSE(Shown("_SkipBtn"));
  Loop().OnClickSkipScene();
  Loop().Skip();
  Run(0.5);
  EXPECT_EQ(ClearedLevel::Value, 0);
  EXPECT_EQ(Count("level_start"), 1);
  Run(1.6);
  ASSERT_GT(TimeOf("clear_shown"), 0);
  Run(7.0);
  EXPECT_EQ(ClearedLevel::Value, 1);
  EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 50);
  // The next level offers the skip again.
  EXPECT_EQ(Loop().levelText->text, "Level 2");
  EXPECT_TRUE(Shown("_SkipBtn"));
}

struct ClearTiming {
  bool rankView;
  double rankAt;  // seconds after the clear screen; < 0: never shown
  double nextAt;
};
// Test output names the case, not its bytes.
void PrintTo(const ClearTiming& c, std::ostream* os) {
  *os << "rank view " << (c.rankView ? "on" : "off");
}

class ClearTimingTest : public LoopFixture, public ::testing::WithParamInterface<ClearTiming> {};

TEST_P(ClearTimingTest, RankViewAndNextLevelFollowTheConfiguredDelays) {
  const ClearTiming c = GetParam();
  Config().RankViewON.Value = c.rankView;
  Config().InterstitialFirstShow.Value = 100;  // keep ads out of the timing
  StartGameScene();
  Run(1.1);
  Game().ReportClearNow();
  const double t0 = Now();
  bool rankSeen = false;
  double rankAt = -1;
  while (ClearedLevel::Value == 0 && Now() < t0 + 10) {
    world.Frame();
    if (!rankSeen && Loop()._rankManager->IsShown()) {
      rankSeen = true;
      rankAt = Now() - t0;
    }
  }
  const double nextAt = Now() - t0;
  if (c.rankAt < 0) {
    EXPECT_FALSE(rankSeen);
  } else {
    EXPECT_NEAR(rankAt, c.rankAt, 1.5 / 60);
  }
  EXPECT_NEAR(nextAt, c.nextAt, 1.5 / 60);
  EXPECT_EQ(Loop().levelText->text, "Level 2");
}

INSTANTIATE_TEST_SUITE_P(Defaults, ClearTimingTest,
                         ::testing::Values(ClearTiming{true, 3.0, 6.0},
                                           ClearTiming{false, -1.0, 4.0}));

TEST_F(LoopFixture, InterstitialIsOfferedOnlyFromTheConfiguredCount) {
  Config().InterstitialFirstShow.Value = 3;
  Config().RankViewON.Value = false;
  StartGameScene();
  std::vector<int> requests;
  for (int level = 1; level <= 3; ++level) {
    Run(1.1);
    Game().ReportClearNow();
    Run(4.2);
    if (level == 3) {
      // The review prompt of the third clear comes first; the interstitial waits for its answer.
      EXPECT_EQ(CountAd("interstitial", "request"), 0);
      Tap("ReviewLater");
    }
    requests.push_back(CountAd("interstitial", "request"));
    Run(8.0);  // any card plays out
  }
  EXPECT_EQ(requests, (std::vector<int>{0, 0, 1}));
}

TEST_F(LoopFixture, ReviewPromptIsAskedFromTheThirdLevelsClearOn) {
  Config().RankViewON.Value = false;
  Config().InterstitialFirstShow.Value = 100;
  StartGameScene();
  std::vector<int> asked;
  for (int level = 1; level <= 3; ++level) {
    Run(1.1);
    const int before = Count("review");
    Game().ReportClearNow();
    Run(4.2);
    asked.push_back(Count("review") - before > 0 ? 1 : 0);
    if (Shown("ReviewLater")) Tap("ReviewLater");
  }
  EXPECT_EQ(asked, (std::vector<int>{0, 0, 1}));
}

// The prompt comes once the clear screen has played (not with "Level Cleared!"), and the next
// level and any interstitial wait for the answer however long it takes.
TEST_F(LoopFixture, ReviewPromptHoldsTheNextLevelAndTheInterstitialUntilAnswered) {
  Config().InterstitialFirstShow.Value = 1;
  SaveStore().SetInt(SaveKeys::ALREADY_RATED, -1);
  ClearedLevel::Value = 2;
  StartGameScene();
  Run(1.1);
  Game().ReportClearNow();
  world.Frame();
  EXPECT_TRUE(Shown("clearCanvas"));
  EXPECT_FALSE(Shown("ReviewLater")) << "not in the clear screen's first frame";
  Run(5.0);
  EXPECT_FALSE(Shown("ReviewLater"));
  Run(1.5);  // the clear screen is over at 6 s
  ASSERT_TRUE(Shown("ReviewLater"));
  Run(20.0);
  EXPECT_TRUE(Shown("ReviewLater"));
  EXPECT_EQ(CountAd("interstitial", "request"), 0);
  EXPECT_EQ(Loop().levelText->text, "Level 3");
  Tap("ReviewLater");
  Run(0.5);
  EXPECT_EQ(CountAd("interstitial", "request"), 1);
  Run(8.0);  // the card plays out
  EXPECT_EQ(Loop().levelText->text, "Level 4");
}

TEST_F(LoopFixture, TownButtonShowsFromTheConfiguredLevelUntilTheFirstTouchOnThePlayField) {
  Config().RoomBtnFirstShow.Value = 2;
  Config().RankViewON.Value = false;
  Config().InterstitialFirstShow.Value = 100;
  StartGameScene();
  EXPECT_FALSE(Shown("_goToTownBtn"));  // level 1
  Run(1.1);
  Game().ReportClearNow();
  Run(4.2);
  ASSERT_EQ(Loop().levelText->text, "Level 2");
  EXPECT_TRUE(Shown("_goToTownBtn"));
  // A touch on a button keeps it; a touch on the play field hides it.
  Tap("levelText");
  EXPECT_FALSE(Shown("_goToTownBtn")) << "the level text is no button: the touch is on the field";
}

TEST_F(LoopFixture, FailureChoicesCountTheLevelOrNot) {
  Config().InterstitialFirstShow.Value = 100;
  Config().FailurePanelPattern.Value = 0;
  StartGameScene();
  struct Choice {
    const char* button;
    int counted;
  };
  // With fill 1 and a full watch the rewarded choices are granted after the video.
  const Choice choices[] = {{"OnClickRetryScene", 0},
                            {"OnClickRetryWithAdScene", 0},
                            {"OnClickSkipScene", 1},
                            {"OnClickNoTnx", 1}};
  int expected = 0;
  for (const Choice& c : choices) {
    Run(1.1);
    const int created = ProbeGameManager::created;
    Game().ReportFailureNow();
    Run(0.1);
    ASSERT_TRUE(Shown("failerCanvas")) << c.button;
    Tap(c.button);
    Run(20.0);  // any rewarded video plays out
    expected += c.counted;
    EXPECT_EQ(ClearedLevel::Value, expected) << c.button;
    EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 0) << c.button;
    EXPECT_FALSE(Shown("failerCanvas")) << c.button;
    EXPECT_GT(ProbeGameManager::created, created) << c.button << ": a new stage started";
  }
}

TEST_F(LoopFixture, AStageThatReportsTwiceIsCountedOnce) {
  Config().InterstitialFirstShow.Value = 100;
  Config().RankViewON.Value = false;
  StartGameScene();
  Run(1.1);
  Game().ReportClearNow();
  Game().ReportClearNow();
  Game().ReportFailureNow();
  Run(4.2);
  EXPECT_EQ(ClearedLevel::Value, 1);
  EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 50);
  EXPECT_EQ(Count("clear_shown"), 1);
  EXPECT_EQ(Count("fail_shown"), 0);
}

TEST_F(LoopFixture, CollectButtonCannotBePressedTwiceAndPaysAfterTheLastCoinLands) {
  Config().AutoNextStage.Value = false;
  Config().InterstitialFirstShow.Value = 100;
  StartGameScene();
  Run(1.1);
  Game().ReportClearNow();
  Run(0.1);
  EXPECT_TRUE(Shown("ClearReward")) << "shown when levels wait for the collect button";
  Run(10.0);
  EXPECT_EQ(ClearedLevel::Value, 0) << "nothing advances by itself";

  Loop()._clearCoinBtn->Press();
  const double pressed = Now();
  Loop()._clearCoinBtn->Press();  // not interactable any more
  int landed = -1;
  // The balance at the top runs up as the coins land, as the player watches them.
  const eng::Text& top = *world.Find("CoinCounter")->GetComponent<TotalCoinText>()->_amountText;
  std::vector<std::string> counted;
  while (ClearedLevel::Value == 0 && Now() < pressed + 5) {
    world.Frame();
    if (landed < 0 && Loop()._coinAnimator->Diamonds.back() &&
        !Loop()._coinAnimator->Diamonds.back()->activeSelf())
      landed = static_cast<int>(world.clock.FrameCount());
    if (counted.empty() || counted.back() != top.text) counted.push_back(top.text);
  }
  EXPECT_TRUE(top.gameObject().activeInHierarchy());
  EXPECT_EQ(counted, (std::vector<std::string>{"0", "5", "10", "15", "20", "25", "30", "35", "40",
                                               "45", "50"}));
  EXPECT_EQ(ClearedLevel::Value, 1);
  EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 50);
  // The last coin lands 1.51 s after the start; the coins are added 0.1 s later.
  EXPECT_NEAR(Now() - pressed, 1.61, 2.5 / 60);
}

TEST_F(LoopFixture, CoinCounterRunsUpOneStepPerLandingCoin) {
  StartGameScene();
  CoinAnimator& animator = *Loop()._coinAnimator;
  Loop().clearCanvas->SetActive(true);
  std::vector<std::string> shown;
  int ends = 0;
  animator.OnAnimEnd().Subscribe([&] { ++ends; }).AddTo(animator);
  eng::Text& counter = *animator.CoinCountText;
  animator.PlayAnimation(100, 150);
  for (int i = 0; i < 200; ++i) {
    world.Frame();
    if (!counter.text.empty() && (shown.empty() || shown.back() != counter.text))
      shown.push_back(counter.text);
  }
  // The counter shows the balance (0) until the first coin lands.
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "105", "110", "115", "120", "125", "130", "135",
                                             "140", "145", "150"}));
  EXPECT_EQ(ends, 1);
}

struct EdgeCase {
  int cleared;
  int coins;
  int clearedAfter;
  int coinsAfter;
};

class CountEdgeTest : public LoopFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(CountEdgeTest, CountsAndCoinsAtTheEdgesOfTheRangeStopThere) {
  const EdgeCase c = GetParam();
  Config().InterstitialFirstShow.Value = 0x7fffffff;
  SettingsStore().SetInt("ClearedLevel", c.cleared);
  SaveStore().SetInt("TotalCoin", c.coins);
  StartGameScene();
  const int shownLevel = c.cleared < 0 ? 1 : c.cleared == 0x7fffffff ? c.cleared : c.cleared + 1;
  EXPECT_EQ(Loop().levelText->text, "Level " + std::to_string(shownLevel));
  Run(1.1);
  Game().ReportClearNow();
  Run(7.0);
  EXPECT_EQ(ClearedLevel::Value, c.clearedAfter);
  EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), c.coinsAfter);
  EXPECT_EQ(Loop().levelText->text, "Level 2147483647") << "never a negative level";
}

INSTANTIATE_TEST_SUITE_P(Edges, CountEdgeTest,
                         ::testing::Values(EdgeCase{2147483647, 2147483600, 2147483647, 2147483647},
                                           EdgeCase{2147483646, 10, 2147483647, 60}));

TEST_F(LoopFixture, ADamagedStoresNegativeCountsReadAsNone) {
  SettingsStore().SetInt("ClearedLevel", -5);
  SaveStore().SetInt("TotalCoin", -40);
  StartGameScene();
  EXPECT_EQ(Loop().levelText->text, "Level 1");
  EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 0);
  Run(1.1);
  Game().ReportClearNow();
  Run(7.0);
  EXPECT_EQ(ClearedLevel::Value, 1);
  EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 50);
}

TEST_F(LoopFixture, RetryKeepsTheLevelAndTheSameNumber) {
  StartGameScene();
  Run(1.1);
  Game().RestartGame(0.0f);
  Run(0.2);
  EXPECT_EQ(world.ActiveSceneName(), GAME_SCENE);
  EXPECT_EQ(Loop().levelText->text, "Level 1");
  EXPECT_EQ(ClearedLevel::Value, 0);
}

}  // namespace
}  // namespace mischief::testing

namespace mischief::testing {
namespace {

// The gear opens the settings: the game's time stands still under them, each switch flips and
// is kept in the settings store at once and applied, and Close lets the game go on.
TEST_F(LoopFixture, SettingsSwitchesAreKeptAppliedAndHoldTheGameWhileOpen) {
  StartGameScene();
  Run(1.0);
  auto label = [&](const char* name) {
    eng::GameObject* go = world.Find(std::string(name) + "Label");
    return go ? go->GetComponent<eng::Text>()->text : std::string();
  };
  ASSERT_TRUE(Shown("SettingsButton"));
  Tap("SettingsButton");
  ASSERT_TRUE(Shown("SettingsCard"));
  EXPECT_EQ(label("MusicToggle"), "Music: On");
  const double before = world.clock.Time();
  Run(1.0);
  EXPECT_EQ(world.clock.Time(), before) << "the game waits under the panel";
  Tap("MusicToggle");
  Tap("HapticsToggle");
  EXPECT_EQ(label("MusicToggle"), "Music: Off");
  EXPECT_EQ(label("SoundToggle"), "Sound: On");
  EXPECT_EQ(SettingsStore().GetInt(SaveKeys::MUSIC_ON, -1), 0);
  EXPECT_EQ(SettingsStore().GetInt(SaveKeys::HAPTICS_ON, -1), 0);
  EXPECT_FALSE(eng::Audio::Shared().musicOn());
  EXPECT_TRUE(eng::Audio::Shared().effectsOn());
  EXPECT_FALSE(HapticActiveManager::Enabled());
  Tap("SettingsClose");
  EXPECT_FALSE(Shown("SettingsCard"));
  Run(1.0);
  EXPECT_GT(world.clock.Time(), before + 0.9);
  // Kept: a fresh start reads them back.
  Stores::Close();
  Stores::Open(dir);
  eng::Audio::Shared().SetMusicOn(true);
  GameSettings::Apply();
  EXPECT_FALSE(eng::Audio::Shared().musicOn());
  GameSettings::Set(GameSettings::Switch::Music, true);
  GameSettings::Set(GameSettings::Switch::Haptics, true);
  EXPECT_TRUE(eng::Audio::Shared().musicOn());
}

}  // namespace
}  // namespace mischief::testing
