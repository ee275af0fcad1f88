/*
 * Turns the ad service's events into at most one callback per request. Show calls raise the cover
 * and the ad flag, then start a sequence that asks for the ad and waits; the listeners set
 * _receivedINT, failedINT_ or _receivedRWD, which wake it. Those flags are shared by successive
 * requests, so a generation number per kind tells a superseded sequence to stop. EndRequest lowers
 * cover and flag, and it runs from the events and the fallbacks, not from the sequences' ends.
 */
#include "game/services/RewardIntegrator.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AdInProgressFlag.h"
#include "game/services/EventSender.h"
#include "game/services/IAdManager.h"
#include "game/services/InterfaceAdapter.h"
#include "game/services/InterstitialTimer.h"

namespace mischief {

namespace {

constexpr int MASK_SORT_ORDER = 28000;  // above the game, below the banner and the ad card

// The closure keeps only the life token, never the requester itself, so testing it after the
// requester's destruction is valid. An empty callback is accepted too.
std::function<void()> Guarded(std::function<void()> fn, const eng::Object& requester) {
  return [fn = std::move(fn), life = requester.LifeToken()] {
    if (!life.expired() && fn) fn();
  };
}

}  // namespace

void RewardIntegrator::Awake() {
  if (!CheckInstance()) return;
  if (!_AdMask) {
    eng::GameObject& mask = eng::GameObject::Create("AdMask", &transform());
    auto& canvas = mask.AddComponent<eng::Canvas>();
    canvas.sortOrder = MASK_SORT_ORDER;
    canvas.SetAdaptive();
    eng::GameObject& cover = eng::CreateUiObject("AdMaskCover", mask);
    cover.GetComponent<eng::RectTransform>()->FillScreen();
    cover.AddComponent<eng::Image>().color = eng::Color(0.0f, 0.0f, 0.0f, 0.4f);
    mask.SetActive(false);
    _AdMask = &mask;
  }
  if (!InterstitialTimer::Singleton) gameObject().AddComponent<InterstitialTimer>();
}

void RewardIntegrator::Start() {
  // Without this test a component that is not the current instance, or is already being destroyed,
  // would add its own listeners and restart the timer.
  if (Instance() != this || gameObject().IsDestroying()) return;
  EnsureListeners();
  if (InterstitialTimer* timer = InterstitialTimer::Singleton.Get()) timer->StartTimer();
  if (IAdManager* ads = InterfaceAdapter::Current()) ads->ShowBanner();
}

void RewardIntegrator::EnsureListeners() {
  if (listenersAdded_) return;
  IAdManager* ads = InterfaceAdapter::Current();
  if (!ads) return;
  // Set only once a service exists: when Start finds none, each later Show call tries again, and
  // after success no call adds a second set.
  listenersAdded_ = true;
  using Args = const AdEventArgs&;
  ads->AddOnRewardedAdReceivedRewardEventListener(
      [this](const std::string&, Args) {
        EventSender::PostRewardAdShown();
        _receivedRWD = true;
        EndRequest();
      },
      REWARD_INDEX, *this);
  ads->AddOnInterstitialDismissedEventListener(
      [this](const std::string&, Args) {
        EventSender::PostInterstitialAdShown();
        // The timer restarts at dismissal, so a failed display leaves it as it was.
        if (InterstitialTimer* timer = InterstitialTimer::Singleton.Get()) timer->StartTimer();
        _receivedINT = true;
        EndRequest();
      },
      *this);
  // Once the video is on screen the cover goes, but _receivedRWD stays false and the sequence
  // keeps waiting for the reward.
  ads->AddOnRewardedAdDisplayedEventListener([this](const std::string&, Args) { EndRequest(); },
                                             REWARD_INDEX, *this);
  ads->AddOnRewardedAdFailedToDisplayEventListener(
      [this](const std::string&, Args) { EndRequest(); }, REWARD_INDEX, *this);
  // An interstitial that fails to display ends its request: the game goes on.
  ads->AddOnInterstitialFailedToDisplayEventListener(
      [this](const std::string&, Args) {
        failedINT_ = true;
        EndRequest();
      },
      *this);
  // A video closed before its reward ends the request too (the flag must not stay set).
  ads->AddOnRewardedAdDismissedEventListener([this](const std::string&, Args) { EndRequest(); },
                                             REWARD_INDEX, *this);
}

bool RewardIntegrator::MaskShown() const {
  eng::GameObject* mask = _AdMask.Get();
  return mask && mask->activeSelf();
}

void RewardIntegrator::SetMask(bool shown) {
  if (eng::GameObject* mask = _AdMask.Get()) mask->SetActive(shown);
}

void RewardIntegrator::EndRequest() {
  SetMask(false);
  AdInProgressFlag::_IsAd = false;
}

void RewardIntegrator::ShowInterstitial(std::function<void()> onReceived,
                                        const eng::Object& requester) {
  ShowInterstitial(Guarded(std::move(onReceived), requester));
}

void RewardIntegrator::ShowReward(std::function<void()> onReceivedReward,
                                  const eng::Object& requester) {
  ShowReward(Guarded(std::move(onReceivedReward), requester));
}

void RewardIntegrator::ShowInterstitial(std::function<void()> onReceived) {
  EnsureListeners();
  if (_subscriberINST) StopCoroutine(_subscriberINST);
  _subscriberINST = {};
  const uint64_t generation = ++interstitialGeneration_;
  InterstitialTimer* timer = InterstitialTimer::Singleton.Get();
  // Too early for an ad: the callback runs at once and neither cover nor flag is raised. Without a
  // timer the gate is open.
  if (timer && !timer->CanShow()) {
    if (onReceived) onReceived();
    return;
  }
  // Raised before the start, because the fallback may run inside it and lower both again; raised
  // afterwards they would stay up.
  SetMask(true);
  AdInProgressFlag::_IsAd = true;
  eng::CoroutineId id = StartCoroutine(InterstitialSequence(std::move(onReceived), generation));
  // A callback run inside the start may already have made a newer request.
  if (generation == interstitialGeneration_) _subscriberINST = id;
}

eng::Coroutine RewardIntegrator::InterstitialSequence(std::function<void()> onReceived,
                                                      uint64_t generation) {
  // Cleared before the show call, so an event raised during it is kept and the wait below is
  // skipped.
  _receivedINT = false;
  failedINT_ = false;
  auto fellBack = std::make_shared<bool>(false);
  auto fallback = [this, fellBack, onReceived] {
    *fellBack = true;
    EndRequest();
    if (onReceived) onReceived();
  };
  if (IAdManager* ads = InterfaceAdapter::Current())
    ads->ShowInterstitial(fallback);
  else
    fallback();
  if (*fellBack) co_return;
  if (!_receivedINT && !failedINT_)
    co_await eng::Until([this] { return _receivedINT || failedINT_; });
  // A newer request made during this sequence's start found no id to stop, so the number has to
  // end it here.
  if (generation != interstitialGeneration_) co_return;
  // Cleared before the callback, which may ask for another ad: that request would otherwise stop
  // the very sequence running it.
  _subscriberINST = {};
  if (onReceived) onReceived();
}

void RewardIntegrator::ShowReward(std::function<void()> onReceivedReward) {
  EnsureListeners();
  AdInProgressFlag::_IsAd = true;
  SetMask(true);
  if (_subscriberRWD) StopCoroutine(_subscriberRWD);
  _subscriberRWD = {};
  const uint64_t generation = ++rewardGeneration_;
  eng::CoroutineId id = StartCoroutine(RewardSequence(std::move(onReceivedReward), generation));
  if (generation == rewardGeneration_) _subscriberRWD = id;
}

eng::Coroutine RewardIntegrator::RewardSequence(std::function<void()> onReceivedReward,
                                                uint64_t generation) {
  _receivedRWD = false;
  auto fellBack = std::make_shared<bool>(false);
  // No video ready: the reward is granted without one.
  auto fallback = [this, fellBack, onReceivedReward] {
    *fellBack = true;
    EndRequest();
    if (onReceivedReward) onReceivedReward();
  };
  if (IAdManager* ads = InterfaceAdapter::Current())
    ads->ShowReward(fallback, {}, REWARD_INDEX);
  else
    fallback();
  // The fallback has already granted the reward; going on would wait for an event and could grant
  // it twice.
  if (*fellBack) co_return;
  // A video closed before its reward never sets the flag: this waits until a newer request
  // stops it, and grants nothing.
  if (!_receivedRWD) co_await eng::Until([this] { return _receivedRWD; });
  if (generation != rewardGeneration_) co_return;
  _subscriberRWD = {};
  if (onReceivedReward) onReceivedReward();
}

}  // namespace mischief
