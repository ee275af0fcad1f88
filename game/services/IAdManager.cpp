/*
 * Starts the ad SDK once the consent gate opens, and holds the load, show and retry rules around
 * the operations a binding implements. A show request sets _IsShowingVideoAd before it calls the
 * binding; the dismissed and failed-to-display handlers clear it and bring about the next load.
 * Failed loads are retried after LOAD_RETRY_SECONDS, interstitials through the named entry defined
 * in Awake, rewarded units through a coroutine that carries the unit's identifier.
 */
#include "game/services/IAdManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/automation/EventLog.h"
#include "game/services/ConsentGate.h"

namespace mischief {

void IAdManager::Awake() {
  SingletonMonoBehaviour<IAdManager>::Awake();
  // The name must match the string OnInterstitialFailedEvent passes to Invoke; if they differ, the
  // retry no longer reaches this load.
  DefineEntry("LoadInterstitial", [this] { LoadInterstitial(); });
}

void IAdManager::Start() {
  // A duplicate, or a manager already being destroyed, must neither initialise the SDK again nor
  // be kept across scenes.
  if (Instance() != this || gameObject().IsDestroying()) return;
  // The SDK starts loading ads as soon as it is initialised: not before consent.
  ConsentGate::Of(world()).WhenOpen([this] { Initialize(); }, *this);
  eng::DontDestroyOnLoad(transform().root()->gameObject());
}

void IAdManager::ShowInterstitial(std::function<void()> actionIfAdNotInited,
                                  std::function<void()> /*actionForDebug*/) {
  LogEvent("ad", {{"format", "interstitial"}, {"what", "request"}});
  if (!HasInterstitial() || !IsInterstitialReady()) {
    if (actionIfAdNotInited) actionIfAdNotInited();
    return;
  }
  // Set before the call: if the binding reports a failure to display from inside it, the handler's
  // false stays; set afterwards, the flag would remain true with no ad showing.
  _IsShowingVideoAd = true;
  _ShowInterstitial();
}

void IAdManager::InitializeInterstitialAds() {
  if (!HasInterstitial()) return;
  _InitializeInterstitialAds();
  _LoadInterstitial();
}

void IAdManager::LoadInterstitial() {
  if (HasInterstitial()) _LoadInterstitial();
}

void IAdManager::ShowReward(std::function<void()> actionIfAdNotInited,
                            std::function<void()> /*actionForDebug*/, int index) {
  LogEvent("ad", {{"format", "rewarded"}, {"what", "request"}});
  if (!IsRewardedAdReady(index)) {
    if (actionIfAdNotInited) actionIfAdNotInited();
    return;
  }
  _IsShowingVideoAd = true;
  ShowRewardedAd(index);
}

void IAdManager::InitializeRewardedAds() {
  if (RewardedAdUnitIds().empty()) return;
  _InitializeRewardedAds();
  LoadRewardedAd();
}

void IAdManager::LoadRewardedAd() {
  const int count = static_cast<int>(RewardedAdUnitIds().size());
  // An index that HasRewared rejects is skipped without shifting the others, so each index keeps
  // naming the same unit.
  for (int i = 0; i < count; ++i)
    if (HasRewared(i)) _LoadRewardedAd(i);
}

// The identifier is taken by value because the coroutine outlives the event call that started it;
// a reference could dangle after the wait.
eng::Coroutine IAdManager::LoadRewardedAdEnum(std::string adUnitId, float delay) {
  // Even a zero delay gives up one frame, so the reload does not run inside the event handler that
  // asked for it.
  if (delay <= 0.0f)
    co_await eng::NextFrame{};
  else
    co_await eng::Wait(delay);
  _LoadRewardedAd(adUnitId);
}

void IAdManager::ShowBanner() {
  if (!HasBanner()) return;
  LogEvent("ad", {{"format", "banner"}, {"what", "request"}});
  ShowBannerAd();
  AddOnBannerAdLoadedEventListener(
      [this](const std::string&, const AdEventArgs&) { ShowBannerAd(); }, *this);
}

void IAdManager::InitializeBannerAds() {
  if (HasBanner()) _InitializeBannerAds();
}

void IAdManager::OnInterstitialLoadedEvent(const std::string&, const AdEventArgs&) {}

void IAdManager::OnInterstitialFailedEvent(const std::string&, const AdEventArgs&) {
  Invoke("LoadInterstitial", LOAD_RETRY_SECONDS);
}

void IAdManager::OnInterstitialFailedToDisplayEvent(const std::string&, const AdEventArgs&) {
  _IsShowingVideoAd = false;
  if (HasInterstitial()) LoadInterstitial();
}

void IAdManager::OnInterstitialDismissedEvent(const std::string&, const AdEventArgs&) {
  _IsShowingVideoAd = false;
  if (HasInterstitial()) LoadInterstitial();
}

void IAdManager::OnRewardedAdLoadedEvent(const std::string&, const AdEventArgs&) {}
void IAdManager::OnRewardedAdDisplayedEvent(const std::string&, const AdEventArgs&) {}
void IAdManager::OnRewardedAdClickedEvent(const std::string&, const AdEventArgs&) {}

// Only the unit that failed is loaded again: with three units and a failure of the second, the
// other two are left alone.
void IAdManager::OnRewardedAdFailedEvent(const std::string& adUnitId, const AdEventArgs&) {
  StartCoroutine(LoadRewardedAdEnum(adUnitId, LOAD_RETRY_SECONDS));
}

void IAdManager::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdEventArgs&) {
  _IsShowingVideoAd = false;
  StartCoroutine(LoadRewardedAdEnum(adUnitId, 0.0f));
}

void IAdManager::OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdEventArgs&) {
  _IsShowingVideoAd = false;
  StartCoroutine(LoadRewardedAdEnum(adUnitId, 0.0f));
}

// Starts no load, since the dismissed event does that. Both events clear the flag, so it ends up
// false in whichever order they arrive.
void IAdManager::OnRewardedAdReceivedRewardEvent(const std::string&, const AdEventArgs&) {
  _IsShowingVideoAd = false;
}

}  // namespace mischief
