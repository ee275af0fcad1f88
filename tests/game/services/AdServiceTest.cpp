#include <gtest/gtest.h>

#include "game/services/AdBannerView.h"
#include "game/services/AdCardView.h"
#include "tests/game/services/AdFixture.h"

namespace mischief {
namespace {

// An empty identifier keeps its place in the list but counts as no unit, so "r2" stays at index 2
// and is not moved down to 1. Indices below zero or past the end are answered with false and an
// empty optional.
TEST(AdUnitsTest, RewardedUnitsAreAddressedByIndex) {
  AdUnits units("i", std::vector<std::string>{"r0", "", "r2"}, "b");
  struct Case {
    int index;
    bool has;
  };
  for (Case c : {Case{-1, false}, Case{0, true}, Case{1, false}, Case{2, true}, Case{3, false}}) {
    EXPECT_EQ(units.HasRewared(c.index), c.has) << c.index;
    EXPECT_EQ(units.Rewarded(c.index).has_value(), c.has) << c.index;
  }
  EXPECT_EQ(units.IndexOfRewarded("r2"), 2);
  EXPECT_EQ(units.IndexOfRewarded("elsewhere"), -1);

  AdUnits noRewards("i", std::nullopt, "");
  EXPECT_TRUE(noRewards.Rewards().empty());
  EXPECT_FALSE(noRewards.HasBanner());
  EXPECT_FALSE(AdUnits().HasInterstitial());
  EXPECT_FALSE(AdUnits().HasMREC());
}

using AdServiceTest = AdFixture;

TEST_F(AdServiceTest, ShowWhileNothingIsLoadedRunsTheFallbackAtOnce) {
  AdStandInSettings s;
  // With a fill probability of 0 each load fails, so nothing is ready when the shows are
  // requested.
  s.fillProbability = 0.0;
  StartServices(s);
  int interstitialFallbacks = 0, rewardFallbacks = 0;
  ads->ShowInterstitial([&] { ++interstitialFallbacks; });
  // No frame runs between the request and this check, so the fallback has to be called inside
  // ShowInterstitial itself.
  EXPECT_EQ(interstitialFallbacks, 1);
  EXPECT_FALSE(ads->IsShowingVideoAd());
  ads->ShowReward([&] { ++rewardFallbacks; }, {}, 0);
  EXPECT_EQ(rewardFallbacks, 1);
  EXPECT_FALSE(ads->IsShowingVideoAd());
  // An index without a unit falls back as well.
  ads->ShowReward([&] { ++rewardFallbacks; }, {}, 5);
  EXPECT_EQ(rewardFallbacks, 2);
  // Gives a wrongly queued show time to appear before the card is checked.
  Run(1.0);
  EXPECT_FALSE(network.CardShowing());
}

TEST_F(AdServiceTest, NoUnitsConfiguredMeansNoAdsAndNoLoads) {
  // Builds the services by hand, without StartServices, so that the ad units keep their empty
  // defaults.
  config = &eng::GameObject::Create("RemoteConfig").AddComponent<RemoteConfigDataStore>();
  ads = &eng::GameObject::Create("AdService").AddComponent<MediationAdManager>();
  Run(2.0);
  int fallbacks = 0;
  ads->ShowInterstitial([&] { ++fallbacks; });
  ads->ShowReward([&] { ++fallbacks; }, {}, 0);
  // ShowBanner takes no fallback; without a banner unit it simply has no effect.
  ads->ShowBanner();
  EXPECT_EQ(fallbacks, 2);
  EXPECT_EQ(network.BannerView(), nullptr);
  EXPECT_EQ(network.BannerShowCalls(), 0);
}

TEST_F(AdServiceTest, FailedLoadsAreRetriedAfterThreeSeconds) {
  AdStandInSettings s;
  s.fillProbability = 0.0;
  s.loadLatencySeconds = 0.5;
  StartServices(s);  // both first loads have failed by now (0.6 s after they were asked)
  EXPECT_EQ(network.LoadRequests("inter-1"), 1);
  EXPECT_EQ(network.LoadRequests("rwd-0"), 1);
  EXPECT_EQ(network.LoadRequests("rwd-1"), 1);
  Run(2.8);  // 3.4 s after the failure was reported: not yet
  EXPECT_EQ(network.LoadRequests("inter-1"), 1);
  EXPECT_EQ(network.LoadRequests("rwd-0"), 1);
  // A retry is due 3.5 s after the request before it: 0.5 s of loading and 3 s of waiting. The
  // checks above stand at 0.6 + 2.8 = 3.4 s, and this step moves on to 3.7 s.
  Run(0.3);
  EXPECT_EQ(network.LoadRequests("inter-1"), 2);
  EXPECT_EQ(network.LoadRequests("rwd-0"), 2);
  EXPECT_EQ(network.LoadRequests("rwd-1"), 2);
  Run(35.0);  // without limit: every 3 s plus the load time
  // Requests go out at 0, 3.5, 7 s and so on. The twelfth falls at 11 * 3.5 = 38.5 s, just inside
  // the 38.7 s run so far.
  EXPECT_EQ(network.LoadRequests("inter-1"), 12);
}

TEST_F(AdServiceTest, DismissedAdsAreLoadedAgain) {
  StartServices();
  ASSERT_TRUE(ads->IsInterstitialReady());
  ads->ShowInterstitial({});
  EXPECT_TRUE(ads->IsShowingVideoAd());
  ASSERT_TRUE(RunUntil([&] { return !ads->IsShowingVideoAd(); }));
  // The new load is requested by the time the ad stops counting as showing; it needs 0.5 s more
  // before the unit is ready again.
  EXPECT_EQ(network.LoadRequests("inter-1"), 2);
  Run(0.6);
  EXPECT_TRUE(ads->IsInterstitialReady());

  ads->ShowReward({}, {}, 0);
  ASSERT_TRUE(RunUntil([&] { return !network.CardShowing(); }));
  Run(0.1);
  EXPECT_EQ(network.LoadRequests("rwd-0"), 2);
  // Only the unit that was shown is used up, so the other rewarded unit is not requested again.
  EXPECT_EQ(network.LoadRequests("rwd-1"), 1);
}

TEST_F(AdServiceTest, RewardedListenersReachOnlyTheirIndex) {
  StartServices();
  std::vector<std::pair<std::string, int>> seen0, seen1;
  // Builds a listener that keeps a reference to the given vector, so the vector has to outlive the
  // ad shown below. The displayed event carries the unit's index as an int; std::get would throw
  // if it held another type.
  auto record = [](auto& into) {
    return [&into](const std::string& id, const AdEventArgs& a) {
      into.emplace_back(id, std::get<int>(a));
    };
  };
  ads->AddOnRewardedAdDisplayedEventListener(record(seen0), 0);
  ads->AddOnRewardedAdDisplayedEventListener(record(seen1), 1);
  std::vector<AdReward> rewards1;
  ads->AddOnRewardedAdReceivedRewardEventListener(
      [&](const std::string&, const AdEventArgs& a) { rewards1.push_back(std::get<AdReward>(a)); },
      1);

  ads->ShowReward({}, {}, 1);
  ASSERT_TRUE(RunUntil([&] { return !network.CardShowing(); }));
  Run(0.1);
  EXPECT_TRUE(seen0.empty());
  ASSERT_EQ(seen1.size(), 1u);
  EXPECT_EQ(seen1[0], (std::pair<std::string, int>{"rwd-1", 1}));
  EXPECT_EQ(rewards1.size(), 1u);

  // An identifier outside the rewarded list sits at position -1: no index listener hears it.
  network.OnRewardedDisplayed.Invoke("not-a-unit");
  EXPECT_TRUE(seen0.empty());
  EXPECT_EQ(seen1.size(), 1u);
}

TEST_F(AdServiceTest, ShowBannerThreeTimesShowsEveryLaterLoadThreeTimes) {
  AdStandInSettings s;
  s.bannerRefreshSeconds = 10.0;
  StartServices(s);
  ASSERT_NE(network.BannerView(), nullptr);
  EXPECT_FALSE(network.BannerVisible());  // created at initialisation, shown only when asked
  // Each call shows the banner now and also takes effect again on later loads. Three calls give 3
  // shows, and one refresh after 10 s adds 3 more, hence 6 below. A ShowBanner that ignored
  // repeated calls would change both counts.
  for (int i = 0; i < 3; ++i) ads->ShowBanner();
  EXPECT_EQ(network.BannerShowCalls(), 3);
  EXPECT_TRUE(network.BannerVisible());
  eng::GameObject* strip = world.Find(AdBannerView::NAME);
  ASSERT_NE(strip, nullptr);
  Run(10.0);  // one more banner load
  EXPECT_EQ(network.BannerShowCalls(), 6);
}

TEST_F(AdServiceTest, ImpressionRevenueIsReportedWithSevenParametersInUsd) {
  StartServices();
  ads->ShowInterstitial({});
  Run(0.1);
  // Points into calls, so it holds only while no further call is recorded; no frame runs after
  // this.
  const AnalyticsCall* impression = nullptr;
  for (const auto& c : calls)
    if (c.name == "ad_impression") impression = &c;
  ASSERT_NE(impression, nullptr);
  std::vector<std::string> names;
  for (const auto& p : impression->params) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name",
                                             "ad_placement", "ad_format", "value", "currency"}));
  // The values are read by position, which relies on the name order checked just above.
  const auto& p = impression->params;
  EXPECT_EQ(std::get<std::string>(p[0].value), MediationAdManager::AD_PLATFORM);
  EXPECT_EQ(std::get<std::string>(p[1].value), AdNetworkStandIn::NETWORK_NAME);
  EXPECT_EQ(std::get<std::string>(p[2].value), "inter-1");
  EXPECT_EQ(std::get<std::string>(p[4].value), "INTER");
  ASSERT_TRUE(std::holds_alternative<double>(p[5].value));
  EXPECT_GT(std::get<double>(p[5].value), 0.0);
  EXPECT_EQ(std::get<std::string>(p[6].value), "USD");
}

TEST_F(AdServiceTest, GameTimeStandsStillUnderTheCardWhileItsCountdownRuns) {
  StartServices();
  const double before = world.clock.Time();
  ads->ShowReward({}, {}, 0);
  world.Frame();
  ASSERT_TRUE(world.clock.Paused());
  eng::GameObject* close = world.Find(AdCardView::CLOSE_BUTTON_NAME);
  EXPECT_EQ(close, nullptr);  // not offered before the card may be closed
  // Frames keep running while the game clock is paused, and the card counts them at 60 to the
  // second. It must still be up after 14 s and be gone within the next 120 frames, so it lasts
  // between 14 and 16 s.
  world.RunFrames(60 * 14);   // 14 s of card time
  EXPECT_TRUE(network.CardShowing());
  // The tolerance of 0.05 s allows about three frames around the pause and the resume.
  EXPECT_NEAR(world.clock.Time(), before, 0.05);
  ASSERT_TRUE(RunUntil([&] { return !network.CardShowing(); }, 120));
  EXPECT_FALSE(world.clock.Paused());
  EXPECT_NEAR(world.clock.Time(), before, 0.05);
  EXPECT_EQ(CountAd("rewarded:reward"), 1);
}

TEST_F(AdServiceTest, APersonClosesTheCardWithItsCloseButton) {
  AdStandInSettings s;
  // With this viewer the card waits for a press; it does not close by itself.
  s.viewer = AdViewer::Manual;
  StartServices(s);
  ads->ShowInterstitial({});
  world.RunFrames(60 * 6);
  ASSERT_TRUE(network.CardShowing());  // nobody pressed yet
  eng::GameObject* close = world.Find(AdCardView::CLOSE_BUTTON_NAME);
  ASSERT_NE(close, nullptr);
  // A tap at the button's centre goes through the event system, as a finger (or a bot's
  // "press") does, although the game's clock is stopped.
  eng::Vec2 at = close->GetComponent<eng::RectTransform>()->ScreenCenter();
  // Press and release go into separate frames, so the event system handles them one after the
  // other.
  input.Inject(0, eng::PointerAction::Down, at);
  world.Frame();
  input.Inject(0, eng::PointerAction::Up, at);
  world.Frame();
  EXPECT_FALSE(network.CardShowing());
  // The card disappears on release, but the service learns of the dismissal one frame later.
  world.Frame();
  EXPECT_FALSE(ads->IsShowingVideoAd());
  EXPECT_EQ(CountAd("interstitial:closed"), 1);
}

}  // namespace
}  // namespace mischief
