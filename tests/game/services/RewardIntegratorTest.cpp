/*
 * Sends interstitial and rewarded requests through a RewardIntegrator in simulated time and checks
 * what the requester gets back. Typically a test calls Start, waits out the interstitial spacing
 * with Run where needed, makes a request with a counting lambda and steps frames until the ad is
 * over. It then runs on for some seconds, so that a second callback would show in the counter, and
 * checks that the mask and the shared AdInProgressFlag are down again. Save counters and analytics
 * events tell a finished ad from one that was refused, failed or skipped.
 */
#include <gtest/gtest.h>

#include "game/services/DesktopNotificationService.h"
#include "game/services/InterstitialTimer.h"
#include "game/services/NotificationManager.h"
#include "tests/game/services/AdFixture.h"

namespace mischief {
namespace {

class RewardIntegratorTest : public AdFixture {
 protected:
  // Brings the services up before the integrator is added. Tests that need scene-built integrators
  // or no ad service at all leave this method out and do their own setup.
  void Start(AdStandInSettings s = {}) {
    StartServices(s);
    integrator = &AddIntegrator();
  }
  // A missing key reads as 0, so tests compare with absolute counts instead of differences.
  int InstCount() { return save.GetInt(EventSender::INST_COUNT, 0); }
  int RwdCount() { return save.GetInt(EventSender::RWD_COUNT, 0); }

  // Null until Start has run. It is a plain pointer to the component that AddIntegrator returned
  // by reference, so nothing here deletes it.
  RewardIntegrator* integrator = nullptr;
};

TEST_F(RewardIntegratorTest, AnInterstitialCallsBackOnceAfterItIsDismissed) {
  Start();
  Run(1.1);  // past the default 1 s spacing
  int called = 0;
  integrator->ShowInterstitial([&] { ++called; });
  // Mask and flag go up inside the call itself, before a frame is stepped; the card is checked one
  // frame later.
  EXPECT_TRUE(integrator->MaskShown());
  EXPECT_TRUE(AdInProgressFlag::_IsAd);
  world.Frame();
  ASSERT_TRUE(network.CardShowing());
  EXPECT_EQ(called, 0);
  ASSERT_TRUE(RunUntil([&] { return called > 0; }));
  Run(2.0);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(integrator->MaskShown());
  EXPECT_FALSE(AdInProgressFlag::_IsAd);  // cleared after an interstitial too
  EXPECT_EQ(InstCount(), 1);
  // The event name carries the new count padded to three digits, so a count of 1 gives Inst_001.
  EXPECT_EQ(Progressions().back(), (std::vector<std::string>{"Inst_001", "INST_Progress"}));
}

TEST_F(RewardIntegratorTest, RemindersStayAsTheyWereWhileAnAdIsShown) {
  DesktopNotificationService::Options o;
  o.schedulePath = dir.path + "/notifications.json";
  o.present = [](const LocalNotification&) { return true; };
  auto reminders = std::make_shared<DesktopNotificationService>(std::move(o));
  auto& notifications =
      eng::GameObject::Create("Notifications").AddComponent<NotificationManager>();
  notifications.SetService(reminders);
  Start();
  // Resuming empties the schedule, as the last check of this test shows, so the sequence has to
  // end on a pause to leave the eight reminders pending.
  notifications.OnApplicationPause(true);
  notifications.OnApplicationPause(false);
  notifications.OnApplicationPause(true);  // a series pending, as after a trip away
  ASSERT_EQ(reminders->Scheduled().size(), 8u);
  // The size alone would not tell an untouched series from one that was cancelled and scheduled
  // again with eight entries; the first id does.
  const int firstId = reminders->Scheduled().front().id;

  Run(1.1);  // past the interstitial spacing
  bool over = false;
  integrator->ShowInterstitial([&] { over = true; });
  world.Frame();
  ASSERT_TRUE(network.CardShowing());
  // The ad sends the app to the background and back: the series is left alone.
  notifications.OnApplicationPause(true);
  notifications.OnApplicationPause(false);
  EXPECT_EQ(reminders->Scheduled().size(), 8u);
  EXPECT_EQ(reminders->Scheduled().front().id, firstId);

  ASSERT_TRUE(RunUntil([&] { return over; }));
  notifications.OnApplicationPause(false);  // back for real once the ad is over
  EXPECT_TRUE(reminders->Scheduled().empty());
}

TEST_F(RewardIntegratorTest, InterstitialsAreSpacedByTheConfiguredInterval) {
  Start();
  config->InterstitialInterval.Value = 30.0f;
  // The counter goes 1, 2, 3 over three requests: refused on entering the scene, shown after 30.1
  // s, refused 10 s after the dismissal. A refused request still calls back before
  // ShowInterstitial returns, so a caller never waits on the spacing.
  int called = 0;
  // Within 30 s of entering the scene: nothing is shown, the callback runs at once.
  integrator->ShowInterstitial([&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(integrator->MaskShown());
  Run(30.1);
  integrator->ShowInterstitial([&] { ++called; });
  ASSERT_TRUE(RunUntil([&] { return called == 2; }));
  EXPECT_EQ(CountAd("interstitial:shown"), 1);
  // Taken once the shown ad has called back, so the later comparison covers the refused request
  // alone.
  const size_t analyticsBefore = calls.size();
  Run(10.0);  // 10 s after the dismissal
  integrator->ShowInterstitial([&] { ++called; });
  EXPECT_EQ(called, 3);
  Run(1.0);
  EXPECT_EQ(CountAd("interstitial:shown"), 1);
  EXPECT_EQ(calls.size(), analyticsBefore);  // no ad, no event
  EXPECT_EQ(InstCount(), 1);
}

TEST_F(RewardIntegratorTest, AnInterstitialThatFailsToDisplayStillCallsBackOnce) {
  AdStandInSettings s;
  // A probability of 1 makes the outcome certain: an ad is available, but displaying it fails. The
  // requester must go on all the same, and the failed ad must not raise the saved count.
  s.showFailProbability = 1.0;
  Start(s);
  Run(1.1);
  int called = 0;
  integrator->ShowInterstitial([&] { ++called; });
  ASSERT_TRUE(RunUntil([&] { return called > 0; }, 10));
  Run(5.0);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(integrator->MaskShown());
  EXPECT_FALSE(AdInProgressFlag::_IsAd);
  EXPECT_FALSE(ads->IsShowingVideoAd());
  EXPECT_EQ(InstCount(), 0);
  EXPECT_EQ(CountAd("interstitial:show_failed"), 1);
}

TEST_F(RewardIntegratorTest, NoAdAvailableGoesOnAtOnce) {
  AdStandInSettings s;
  s.fillProbability = 0.0;
  Start(s);
  Run(1.1);
  int interstitial = 0, reward = 0;
  integrator->ShowInterstitial([&] { ++interstitial; });
  integrator->ShowReward([&] { ++reward; });  // the reward is granted without a video
  // No frame is stepped between the requests and these checks, so both callbacks must have run
  // inside the calls.
  EXPECT_EQ(interstitial, 1);
  EXPECT_EQ(reward, 1);
  EXPECT_FALSE(integrator->MaskShown());
  EXPECT_FALSE(AdInProgressFlag::_IsAd);
  Run(5.0);
  EXPECT_EQ(interstitial, 1);
  EXPECT_EQ(reward, 1);
  EXPECT_EQ(RwdCount(), 0);
}

TEST_F(RewardIntegratorTest, AWatchedVideoGrantsOnceAndCountsTheReward) {
  Start();
  // No wait comes first, because the spacing holds back interstitials and not rewarded videos.
  int granted = 0;
  integrator->ShowReward([&] { ++granted; });
  world.Frame();
  EXPECT_FALSE(integrator->MaskShown());  // hidden once the video is displayed
  ASSERT_TRUE(RunUntil([&] { return granted > 0; }));
  Run(20.0);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(RwdCount(), 1);
  EXPECT_FALSE(AdInProgressFlag::_IsAd);
  EXPECT_EQ(Progressions().back(), (std::vector<std::string>{"Rwd_001", "RWD_Progress"}));
}

TEST_F(RewardIntegratorTest, AVideoClosedEarlyGrantsNothing) {
  AdStandInSettings s;
  s.viewer = AdViewer::Skip;
  Start(s);
  int granted = 0;
  integrator->ShowReward([&] { ++granted; });
  world.Frame();
  // Without this check the next wait would end at once if no video had ever appeared, and the test
  // would pass for the wrong reason.
  ASSERT_TRUE(network.CardShowing());
  ASSERT_TRUE(RunUntil([&] { return !network.CardShowing(); }));
  Run(20.0);
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(RwdCount(), 0);
  EXPECT_EQ(CountAd("rewarded:closed"), 1);
  EXPECT_EQ(CountAd("rewarded:reward"), 0);
  EXPECT_FALSE(integrator->MaskShown());
  EXPECT_FALSE(AdInProgressFlag::_IsAd);
  EXPECT_FALSE(ads->IsShowingVideoAd());
}

TEST_F(RewardIntegratorTest, OfTwoRewardRequestsInARowOnlyTheSecondCanGrant) {
  Start();
  int first = 0, second = 0;
  integrator->ShowReward([&] { ++first; });
  // Comes before any frame is stepped and takes the place of the first request, whose callback is
  // then never run.
  integrator->ShowReward([&] { ++second; });
  Run(40.0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The second one again, now with a video closed early: the stopped first still grants nothing.
  network.SetSettings([] {
    AdStandInSettings s;
    s.viewer = AdViewer::Skip;
    return s;
  }());
  // This request raises first, so first staying at 0 shows that the skipped video grants nothing,
  // and second staying at 1 shows that the earlier grant is not run again.
  integrator->ShowReward([&] { ++first; });
  Run(20.0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(RewardIntegratorTest, ADestroyedRequesterIsNotCalledBack) {
  Start();
  eng::GameObject& requester = eng::GameObject::Create("MenuItem");
  int granted = 0;
  // The second argument ties the callback to the life of that object, which is destroyed while the
  // request is still under way.
  integrator->ShowReward([&] { ++granted; }, requester);
  world.Frame();
  eng::DestroyNow(requester);
  Run(20.0);
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(RwdCount(), 1);  // the reward itself was earned and counted
}

TEST_F(RewardIntegratorTest, ListenersOfADestroyedObjectAreDropped) {
  Start();
  Run(1.1);
  eng::GameObject& owner = eng::GameObject::Create("SceneObject");
  // The listener without an owner is the control: kept rising proves that the dismissal was
  // raised, so heard staying at 0 means its listener was dropped.
  int heard = 0, kept = 0;
  ads->AddOnInterstitialDismissedEventListener(
      [&](const std::string&, const AdEventArgs&) { ++heard; }, owner);
  ads->AddOnInterstitialDismissedEventListener(
      [&](const std::string&, const AdEventArgs&) { ++kept; });
  eng::DestroyNow(owner);
  ads->ShowInterstitial({});
  ASSERT_TRUE(RunUntil([&] { return kept > 0; }));
  EXPECT_EQ(heard, 0);
}

// The loader's services survive; each scene holds its own integrator.
TEST_F(RewardIntegratorTest, ATripToTheTownAndBackCountsEachDismissalOnce) {
  // Only the services are started here; the scene builders add an integrator on each load. If
  // integrators of earlier scenes were still listening to the surviving service, one dismissal
  // would be counted more than once.
  StartServices();
  for (const char* scene : {"GameScene", "TownScene"})
    world.RegisterScene(scene, [](eng::World&) {
      eng::GameObject::Create("RewardIntegrator").AddComponent<RewardIntegrator>();
    });
  world.LoadSceneNow("GameScene");
  Run(0.5);
  world.LoadScene("TownScene");
  Run(0.5);
  world.LoadScene("GameScene");
  // Long enough for the scene change and for the 1 s interstitial spacing, which starts over on
  // entering a scene.
  Run(1.5);
  ASSERT_EQ(world.FindObjectsOfType<RewardIntegrator>().size(), 1u);
  int called = 0;
  RewardIntegrator::Instance()->ShowInterstitial([&] { ++called; });
  ASSERT_TRUE(RunUntil([&] { return called > 0; }));
  Run(2.0);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(InstCount(), 1);
  int granted = 0;
  RewardIntegrator::Instance()->ShowReward([&] { ++granted; });
  Run(20.0);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(RwdCount(), 1);
}

TEST_F(RewardIntegratorTest, WithoutAnAdServiceEveryRequestGoesOnAtOnce) {
  auto& r = eng::GameObject::Create("RewardIntegrator").AddComponent<RewardIntegrator>();
  world.Frame();
  // Waits out the spacing, so the immediate callback can only come from the missing service.
  Run(1.1);
  int interstitial = 0, reward = 0;
  r.ShowInterstitial([&] { ++interstitial; });
  r.ShowReward([&] { ++reward; });
  EXPECT_EQ(interstitial, 1);
  EXPECT_EQ(reward, 1);
  EXPECT_FALSE(r.MaskShown());
}

}  // namespace
}  // namespace mischief
