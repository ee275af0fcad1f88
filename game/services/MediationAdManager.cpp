/*
 * Runs interstitial, rewarded and banner ads through the ad system of the current world and turns
 * its callbacks into listener calls. Initialize subscribes to the ready signal, and the handler of
 * that signal starts the set-up of each format and attaches the revenue handlers. Interstitial
 * listeners receive every event of their kind, while rewarded listeners are filtered by the
 * position of their ad unit in androidAdUnits. Revenue events of four formats, MRec included, end
 * in one handler that logs them to analytics.
 */
#include "game/services/MediationAdManager.h"

#include <type_traits>

#include "game/services/AdNetworkStandIn.h"
#include "game/services/AnalyticsStandIn.h"
#include "game/services/ServiceKeys.h"

namespace mischief {

AdNetworkStandIn& MediationAdManager::Sdk() {
  return world().System<AdNetworkStandIn>();
}

void MediationAdManager::Initialize() {
  // Subscribed before InitializeSdk is called, so the signal is caught even if it fires during
  // that call.
  Sdk().OnSdkInitialized.Add([this] { OnSdkInitialized(); }, *this);
  Sdk().SetSdkKey(ServiceKeys::Current().adSdkKey);
  Sdk().InitializeSdk();
}

void MediationAdManager::OnSdkInitialized() {
  InitializeInterstitialAds();
  InitializeRewardedAds();
  // The banner is created only if HasBanner() holds at this moment; the other two formats are set
  // up without a condition here.
  if (HasBanner()) _InitializeBannerAds();
  // One lambda serves all four events because their callbacks have the same shape; the format is
  // told apart later by info.AdFormat.
  auto revenue = [this](const std::string& id, const AdInfo& info) {
    OnAdRevenuePaidEvent(id, info);
  };
  Sdk().OnInterstitialRevenuePaid.Add(revenue, *this);
  Sdk().OnRewardedRevenuePaid.Add(revenue, *this);
  Sdk().OnBannerRevenuePaid.Add(revenue, *this);
  Sdk().OnMRecRevenuePaid.Add(revenue, *this);
}

// The identifier argument is left unnamed because the unit name is read from info. Revenue is
// passed on as it stands under the fixed currency USD, with no conversion here.
void MediationAdManager::OnAdRevenuePaidEvent(const std::string&, const AdInfo& info) {
  AnalyticsStandIn::Get().LogEvent("ad_impression", {
                                                        {"ad_platform", std::string(AD_PLATFORM)},
                                                        {"ad_source", info.NetworkName},
                                                        {"ad_unit_name", info.AdUnitIdentifier},
                                                        {"ad_placement", info.Placement},
                                                        {"ad_format", info.AdFormat},
                                                        {"value", info.Revenue},
                                                        {"currency", std::string("USD")},
                                                    });
}

// Interstitial.

bool MediationAdManager::IsInterstitialReady() {
  return Sdk().IsInterstitialReady(InterstitialAdUnitId());
}
void MediationAdManager::_ShowInterstitial() {
  Sdk().ShowInterstitial(InterstitialAdUnitId());
}
void MediationAdManager::_LoadInterstitial() {
  Sdk().LoadInterstitial(InterstitialAdUnitId());
}

// Connects the SDK events to this manager's own handlers, separately from the listeners added by
// other code. Loaded and hidden events carry only an identifier, so empty arguments fill the
// second parameter; the two failure events pass their code on.
void MediationAdManager::_InitializeInterstitialAds() {
  AdNetworkStandIn& sdk = Sdk();
  sdk.OnInterstitialLoaded.Add([this](const std::string& id) { OnInterstitialLoadedEvent(id, {}); },
                               *this);
  sdk.OnInterstitialLoadFailed.Add(
      [this](const std::string& id, int code) { OnInterstitialFailedEvent(id, code); }, *this);
  sdk.OnInterstitialDisplayFailed.Add(
      [this](const std::string& id, int code) { OnInterstitialFailedToDisplayEvent(id, code); },
      *this);
  sdk.OnInterstitialHidden.Add(
      [this](const std::string& id) { OnInterstitialDismissedEvent(id, {}); }, *this);
}

void MediationAdManager::AddOnInterstitialLoadedEventListener(AdListener listener,
                                                              ListenerOwner owner) {
  // The event supplies only the identifier but a listener takes two arguments, so the wrapper adds
  // an empty second one. The identifier is not checked against the manager's own unit.
  Sdk().OnInterstitialLoaded.Add(
      [listener = std::move(listener)](const std::string& id) { listener(id, {}); }, owner);
}
void MediationAdManager::AddOnInterstitialFailedEventListener(AdListener listener,
                                                              ListenerOwner owner) {
  // Here the second argument is the error code itself: code 3 reaches the listener as (id, 3). The
  // rewarded failure listeners differ and receive their index instead.
  Sdk().OnInterstitialLoadFailed.Add(
      [listener = std::move(listener)](const std::string& id, int code) { listener(id, code); },
      owner);
}
void MediationAdManager::AddOnInterstitialFailedToDisplayEventListener(AdListener listener,
                                                                       ListenerOwner owner) {
  Sdk().OnInterstitialDisplayFailed.Add(
      [listener = std::move(listener)](const std::string& id, int code) { listener(id, code); },
      owner);
}
void MediationAdManager::AddOnInterstitialDismissedEventListener(AdListener listener,
                                                                 ListenerOwner owner) {
  Sdk().OnInterstitialHidden.Add(
      [listener = std::move(listener)](const std::string& id) { listener(id, {}); }, owner);
}

// Rewarded.

void MediationAdManager::_InitializeRewardedAds() {
  // Same wiring as for interstitials, with displayed, clicked and reward events added. These
  // handlers run for every rewarded unit, since the filter by index applies only to listeners
  // added through ForIndex.
  AdNetworkStandIn& sdk = Sdk();
  sdk.OnRewardedLoaded.Add([this](const std::string& id) { OnRewardedAdLoadedEvent(id, {}); },
                           *this);
  sdk.OnRewardedLoadFailed.Add(
      [this](const std::string& id, int code) { OnRewardedAdFailedEvent(id, code); }, *this);
  sdk.OnRewardedDisplayFailed.Add(
      [this](const std::string& id, int code) { OnRewardedAdFailedToDisplayEvent(id, code); },
      *this);
  sdk.OnRewardedDisplayed.Add([this](const std::string& id) { OnRewardedAdDisplayedEvent(id, {}); },
                              *this);
  sdk.OnRewardedClicked.Add([this](const std::string& id) { OnRewardedAdClickedEvent(id, {}); },
                            *this);
  sdk.OnRewardedHidden.Add([this](const std::string& id) { OnRewardedAdDismissedEvent(id, {}); },
                           *this);
  sdk.OnRewardedReceivedReward.Add(
      [this](const std::string& id, const AdReward& reward) {
        OnRewardedAdReceivedRewardEvent(id, reward);
      },
      *this);
}

void MediationAdManager::_LoadRewardedAd(int index) {
  // An index without a unit loads nothing, and no failure is reported from here.
  if (auto id = androidAdUnits.Rewarded(index)) Sdk().LoadRewarded(*id);
}
void MediationAdManager::_LoadRewardedAd(const std::string& adUnitId) {
  // Unlike the overload by index, this passes the identifier straight on without looking it up in
  // androidAdUnits.
  Sdk().LoadRewarded(adUnitId);
}
bool MediationAdManager::IsRewardedAdReady(int index) {
  auto id = androidAdUnits.Rewarded(index);
  // An index without a unit counts as not ready, and the SDK is not asked.
  return id && Sdk().IsRewardedReady(*id);
}
void MediationAdManager::ShowRewardedAd(int index) {
  // An index without a unit is ignored silently, so a caller that waits for a dismissed or failed
  // event should check IsRewardedAdReady first.
  if (auto id = androidAdUnits.Rewarded(index)) Sdk().ShowRewarded(*id);
}

// Args are the callback's parameters after the identifier, and the caller must spell them to match
// the event: none, int or const AdReward&. With units A and B, a listener for index 1 hears events
// of B, while those of A return early.
template <class... Args>
auto MediationAdManager::ForIndex(AdListener listener, int index) {
  // The unit's position is looked up when the callback fires: an identifier not in the list
  // (position -1) reaches no listener.
  eng::Ref<MediationAdManager> self(this);
  // Holds a Ref instead of a raw this, and checks it on every call before the unit list is read.
  return [self, listener = std::move(listener), index](const std::string& id, Args... args) {
    MediationAdManager* m = self.Get();
    if (!m || m->androidAdUnits.IndexOfRewarded(id) != index) return;
    // Only a reward is passed on as event data; other events give the listener its index, so a
    // failure with code 5 at index 2 arrives as 2. The decay turns const AdReward& into AdReward
    // for the comparison. The size test is needed because the fold over an empty pack is true,
    // which would send events without arguments down the reward branch.
    if constexpr (sizeof...(Args) == 1 && (std::is_same_v<std::decay_t<Args>, AdReward> && ...))
      listener(id, AdEventArgs(args...));
    else
      listener(id, index);
  };
}

void MediationAdManager::AddOnRewardedAdLoadedEventListener(AdListener listener, int index,
                                                            ListenerOwner owner) {
  Sdk().OnRewardedLoaded.Add(ForIndex<>(std::move(listener), index), owner);
}
void MediationAdManager::AddOnRewardedAdFailedEventListener(AdListener listener, int index,
                                                            ListenerOwner owner) {
  // The int stands for the error code of the event: the handler must accept it even though the
  // listener is not given it.
  Sdk().OnRewardedLoadFailed.Add(ForIndex<int>(std::move(listener), index), owner);
}
void MediationAdManager::AddOnRewardedAdFailedToDisplayEventListener(AdListener listener, int index,
                                                                     ListenerOwner owner) {
  Sdk().OnRewardedDisplayFailed.Add(ForIndex<int>(std::move(listener), index), owner);
}
void MediationAdManager::AddOnRewardedAdDisplayedEventListener(AdListener listener, int index,
                                                               ListenerOwner owner) {
  Sdk().OnRewardedDisplayed.Add(ForIndex<>(std::move(listener), index), owner);
}
void MediationAdManager::AddOnRewardedAdClickedEventListener(AdListener listener, int index,
                                                             ListenerOwner owner) {
  Sdk().OnRewardedClicked.Add(ForIndex<>(std::move(listener), index), owner);
}
void MediationAdManager::AddOnRewardedAdDismissedEventListener(AdListener listener, int index,
                                                               ListenerOwner owner) {
  Sdk().OnRewardedHidden.Add(ForIndex<>(std::move(listener), index), owner);
}
void MediationAdManager::AddOnRewardedAdReceivedRewardEventListener(AdListener listener, int index,
                                                                    ListenerOwner owner) {
  // The reward is taken by const reference to match the event, and this is the one registration
  // whose listener receives the payload.
  Sdk().OnRewardedReceivedReward.Add(ForIndex<const AdReward&>(std::move(listener), index), owner);
}

// Banner.

void MediationAdManager::_InitializeBannerAds() {
  // The banner is created before its background is set, to opaque black (alpha 1), since both
  // calls address the same unit.
  Sdk().CreateBanner(BannerAdUnitId(), AdNetworkStandIn::BannerPosition::BottomCenter);
  Sdk().SetBannerBackgroundColor(BannerAdUnitId(), eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void MediationAdManager::ShowBannerAd() {
  // Relies on _InitializeBannerAds having created the banner, which happens after the SDK reports
  // that it is ready.
  Sdk().ShowBanner(BannerAdUnitId());
}

void MediationAdManager::AddOnBannerAdLoadedEventListener(AdListener listener,
                                                          ListenerOwner owner) {
  // Adds an empty second argument, as the interstitial loaded listener does.
  Sdk().OnBannerLoaded.Add(
      [listener = std::move(listener)](const std::string& id) { listener(id, {}); }, owner);
}

}  // namespace mischief
