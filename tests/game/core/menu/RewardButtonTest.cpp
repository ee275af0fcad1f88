/*
 * Drives a reward button through taps and checks when it asks for a video and when it pays.
 * StartAds brings up the ad services with a chosen viewer, Make attaches a RewardButton to a fresh
 * button and owner, and Tap sends a press and a release. The grant callback raises a shared
 * counter, which the tests compare with the button's own count of requests. StartAds comes before
 * Make in the tests that expect a video.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "game/core/RewardButton.h"
#include "game/core/UiKit.h"
#include "tests/game/services/AdFixture.h"

namespace mischief {
namespace {

// A button on a canvas over the real reward path; videos pay after 1 s.
class RewardButtonTest : public AdFixture {
 protected:
  void StartAds(AdViewer viewer = AdViewer::Full) {
    AdStandInSettings s;
    s.rewardedSeconds = 1.0;
    s.rewardedClosableAfter = 0.5;
    s.viewer = viewer;
    StartServices(s);
    AddIntegrator();
  }
  // Points button and owner at the new objects, so after a second call Tap reaches the newer
  // button. The callback captures this fixture, and granted adds up over all buttons made in a
  // test.
  RewardButton& Make(RewardButton::Mode mode, bool paid) {
    eng::GameObject& canvas = UiKit::CreateCanvas("Canvas", 5);
    button = &ButtonElement::BuildDefault("RewardButton", &canvas);
    owner = &eng::GameObject::Create("Owner");
    return RewardButton::Attach(
        *button, mode, *owner, [this] { ++granted; }, paid);
  }
  // A press and a release, as the button reports them.
  void Tap() {
    button->OnTouch.OnNext(true);
    button->OnTouch.OnNext(false);
  }
  // Pass the count from before the video. The result is false when it has not risen within the
  // limit, so the caller has to check it.
  bool WaitForReward(int had) {
    return RunUntil([&] { return granted > had; }, 60 * 5);
  }

  ButtonElement* button = nullptr;
  eng::GameObject* owner = nullptr;
  int granted = 0;
};

TEST_F(RewardButtonTest, AHelpAsksOncePerTapOnReleaseAndNotAgainOnceGranted) {
  StartAds();
  RewardButton& r = Make(RewardButton::Mode::Help, true);
  EXPECT_TRUE(button->adMark->activeSelf());
  button->OnTouch.OnNext(true);
  EXPECT_EQ(r.Requests(), 0);  // not on the press
  button->OnTouch.OnNext(false);
  EXPECT_EQ(r.Requests(), 1);
  EXPECT_TRUE(r.Pending());
  Tap();
  EXPECT_EQ(r.Requests(), 1);  // not while one is on screen
  ASSERT_TRUE(WaitForReward(0));
  EXPECT_EQ(granted, 1);
  EXPECT_FALSE(button->adMark->activeSelf());
  Run(0.1);
  Tap();
  Run(2.0);
  EXPECT_EQ(r.Requests(), 1);
  EXPECT_EQ(granted, 1);
}

TEST_F(RewardButtonTest, AHelpWithoutTheMarkStillAsksForTheVideo) {
  StartAds();
  RewardButton& r = Make(RewardButton::Mode::Help, false);
  EXPECT_FALSE(button->adMark->activeSelf());
  Tap();
  EXPECT_EQ(r.Requests(), 1);
  EXPECT_EQ(granted, 0);
  EXPECT_TRUE(WaitForReward(0));
}

TEST_F(RewardButtonTest, AVideoClosedEarlyGrantsNothingAndTheNextTapAsksAgain) {
  StartAds(AdViewer::Skip);
  RewardButton& r = Make(RewardButton::Mode::Help, true);
  Tap();
  // With a skipping viewer no reward will arrive to wait for, so the end of the pending request
  // marks the end of the video.
  ASSERT_TRUE(RunUntil([&] { return !r.Pending(); }, 60 * 5));
  EXPECT_EQ(granted, 0);
  Run(1.0);  // the next video loads
  Tap();
  EXPECT_EQ(r.Requests(), 2);
}

TEST_F(RewardButtonTest, APaidChoiceIsFreeOnceGrantedAndAFreeOneIsChosenAtOnce) {
  StartAds();
  RewardButton& paid = Make(RewardButton::Mode::PaidChoice, true);
  Tap();
  EXPECT_EQ(granted, 0);
  ASSERT_TRUE(WaitForReward(0));
  Run(0.1);
  Tap();
  Tap();
  // One grant from the video and one from each of the two later taps make 3, while the requests
  // stay at 1.
  EXPECT_EQ(granted, 3);  // later taps choose it at once
  EXPECT_EQ(paid.Requests(), 1);

  granted = 0;
  RewardButton& free = Make(RewardButton::Mode::PaidChoice, false);
  EXPECT_FALSE(button->adMark->activeSelf());
  Tap();
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(free.Requests(), 0);
}

TEST_F(RewardButtonTest, TapsCountOnlyWhileAllowedAndWhileTheOwnerLives) {
  StartAds();
  RewardButton& r = Make(RewardButton::Mode::Help, true);
  bool allowed = false;
  // Captured by reference, so setting allowed later changes the answer without attaching the
  // button again.
  r.canAsk = [&] { return allowed; };
  Tap();
  EXPECT_EQ(r.Requests(), 0);
  allowed = true;
  Tap();
  EXPECT_EQ(r.Requests(), 1);
  eng::DestroyNow(*owner);  // the stage that made it is gone while the video plays
  // Longer than the 1 s video, so a reward that ignored the dead owner would show up in granted.
  Run(2.0);
  EXPECT_EQ(granted, 0);
  Tap();
  EXPECT_EQ(r.Requests(), 1);
}

// StartAds is left out on purpose: with no service the tap pays at once and logs one line.
TEST_F(RewardButtonTest, WithoutARewardServiceTheRewardIsGivenWithALine) {
  std::vector<std::string> lines;
  eng::LogSink previous = eng::SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  RewardButton& r = Make(RewardButton::Mode::Help, true);
  Tap();
  // Put back before the checks, since the temporary sink holds a reference to the local lines.
  eng::SetLogSink(previous);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(r.Requests(), 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Reward button RewardButton: no reward service, reward given");
}

}  // namespace
}  // namespace mischief
