#pragma once
#include <string>

#include "game/services/AdUnits.h"
#include "game/services/IAdManager.h"

namespace mischief {

class AdNetworkStandIn;

// The ad service bound to the mediation SDK (here the stand-in network of the current world).
// Only androidAdUnits is used. It reports every paid impression to analytics as "ad_impression".
class MediationAdManager : public IAdManager {
 public:
  // The text sent as "ad_platform".
  static constexpr const char* AD_PLATFORM = "StandInMediation";

  AdUnits androidAdUnits;
  AdUnits iOSAdUnits;

  AdUnits& AndroidAdUnits() override { return androidAdUnits; }
  AdUnits& IOSAdUnits() override { return iOSAdUnits; }
  void Initialize() override;

  bool IsInterstitialReady() override;
  void _ShowInterstitial() override;
  void _InitializeInterstitialAds() override;
  void _LoadInterstitial() override;
  void AddOnInterstitialLoadedEventListener(AdListener listener, ListenerOwner owner = {}) override;
  void AddOnInterstitialFailedEventListener(AdListener listener, ListenerOwner owner = {}) override;
  void AddOnInterstitialFailedToDisplayEventListener(AdListener listener,
                                                     ListenerOwner owner = {}) override;
  void AddOnInterstitialDismissedEventListener(AdListener listener,
                                               ListenerOwner owner = {}) override;

  void _InitializeRewardedAds() override;
  void _LoadRewardedAd(int index) override;
  void _LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(int index) override;
  void ShowRewardedAd(int index) override;
  void AddOnRewardedAdLoadedEventListener(AdListener listener, int index,
                                          ListenerOwner owner = {}) override;
  void AddOnRewardedAdFailedEventListener(AdListener listener, int index,
                                          ListenerOwner owner = {}) override;
  void AddOnRewardedAdFailedToDisplayEventListener(AdListener listener, int index,
                                                   ListenerOwner owner = {}) override;
  void AddOnRewardedAdDisplayedEventListener(AdListener listener, int index,
                                             ListenerOwner owner = {}) override;
  void AddOnRewardedAdClickedEventListener(AdListener listener, int index,
                                           ListenerOwner owner = {}) override;
  void AddOnRewardedAdDismissedEventListener(AdListener listener, int index,
                                             ListenerOwner owner = {}) override;
  void AddOnRewardedAdReceivedRewardEventListener(AdListener listener, int index,
                                                  ListenerOwner owner = {}) override;

  void ShowBannerAd() override;
  void _InitializeBannerAds() override;
  void AddOnBannerAdLoadedEventListener(AdListener listener, ListenerOwner owner = {}) override;
  // The SDK reports no other banner event to listeners: these register nothing.
  void AddOnBannerAdFailedToLoadEventListener(AdListener, ListenerOwner = {}) override {}
  void AddOnBannerAdOpenedEventListener(AdListener, ListenerOwner = {}) override {}
  void AddOnBannerAdClosedEventListener(AdListener, ListenerOwner = {}) override {}

  void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& info);

 private:
  AdNetworkStandIn& Sdk();
  void OnSdkInitialized();
  // A handler for a rewarded callback that reaches the listener only for the unit at index.
  template <class... Args>
  auto ForIndex(AdListener listener, int index);
};

}  // namespace mischief
