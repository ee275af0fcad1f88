#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/time/Coroutine.h"
#include "game/services/AdEvents.h"
#include "game/services/AdUnits.h"
#include "game/services/SingletonMonoBehaviour.h"

namespace mischief {

// A listener of an ad event: the ad unit identifier and the event's extra value (none, an error
// code, a rewarded unit's index, or a reward).
using AdListener = std::function<void(const std::string& adUnitId, const AdEventArgs& extra)>;

// The game's ad service: the load, show and retry rules that do not depend on an SDK, and the
// operations an SDK binding supplies. It starts the SDK when it starts and survives scene loads;
// from then on it reloads every unit by itself (dismissed or failed to display: at once, rewarded
// on the next frame; failed load: 3 s later, without limit).
//
// Every listener registration may name an owner: the registration ends with that object, so a
// scene object's listener never outlives its scene. Without an owner it lasts as long as the ad
// service (the only case being the service's own listeners).
class IAdManager : public SingletonMonoBehaviour<IAdManager> {
 public:
  static constexpr float LOAD_RETRY_SECONDS = 3.0f;

  bool IsShowingVideoAd() const { return _IsShowingVideoAd; }

  const std::string& InterstitialAdUnitId() { return AndroidAdUnits().Interstitial(); }
  const std::vector<std::string>& RewardedAdUnitIds() { return AndroidAdUnits().Rewards(); }
  const std::string& BannerAdUnitId() { return AndroidAdUnits().Banner(); }
  bool HasInterstitial() { return AndroidAdUnits().HasInterstitial(); }
  bool HasRewared(int index) { return AndroidAdUnits().HasRewared(index); }
  bool HasBanner() { return AndroidAdUnits().HasBanner(); }

  // Runs actionIfAdNotInited at once when there is no unit or nothing is loaded. actionForDebug
  // is not used.
  void ShowInterstitial(std::function<void()> actionIfAdNotInited,
                        std::function<void()> actionForDebug = {});
  void InitializeInterstitialAds();
  void LoadInterstitial();
  void ShowReward(std::function<void()> actionIfAdNotInited, std::function<void()> actionForDebug,
                  int index);
  void InitializeRewardedAds();
  void LoadRewardedAd();
  // Waits delay seconds of game time (0: the next frame), then loads that unit.
  eng::Coroutine LoadRewardedAdEnum(std::string adUnitId, float delay);
  // Shows the banner now and again on every later banner load. Each call adds one more such
  // listener (none is removed), so a banner load after n calls shows the banner n times.
  void ShowBanner();
  void InitializeBannerAds();

  // What a binding supplies.
  virtual AdUnits& AndroidAdUnits() = 0;
  virtual AdUnits& IOSAdUnits() = 0;
  virtual void Initialize() = 0;

  virtual bool IsInterstitialReady() = 0;
  virtual void _ShowInterstitial() = 0;
  virtual void _InitializeInterstitialAds() = 0;
  virtual void _LoadInterstitial() = 0;
  virtual void OnInterstitialLoadedEvent(const std::string& sender, const AdEventArgs& args);
  virtual void OnInterstitialFailedEvent(const std::string& sender, const AdEventArgs& args);
  virtual void OnInterstitialFailedToDisplayEvent(const std::string& sender,
                                                  const AdEventArgs& args);
  virtual void OnInterstitialDismissedEvent(const std::string& sender, const AdEventArgs& args);
  virtual void AddOnInterstitialLoadedEventListener(AdListener listener,
                                                    ListenerOwner owner = {}) = 0;
  virtual void AddOnInterstitialFailedEventListener(AdListener listener,
                                                    ListenerOwner owner = {}) = 0;
  virtual void AddOnInterstitialFailedToDisplayEventListener(AdListener listener,
                                                             ListenerOwner owner = {}) = 0;
  virtual void AddOnInterstitialDismissedEventListener(AdListener listener,
                                                       ListenerOwner owner = {}) = 0;

  virtual void _InitializeRewardedAds() = 0;
  virtual void _LoadRewardedAd(int index) = 0;
  virtual void _LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(int index) = 0;
  virtual void ShowRewardedAd(int index) = 0;
  virtual void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdEventArgs& args);
  virtual void OnRewardedAdFailedEvent(const std::string& adUnitId, const AdEventArgs& args);
  virtual void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId,
                                                const AdEventArgs& args);
  virtual void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdEventArgs& args);
  virtual void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdEventArgs& args);
  virtual void OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdEventArgs& args);
  virtual void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                               const AdEventArgs& args);
  virtual void AddOnRewardedAdLoadedEventListener(AdListener listener, int index,
                                                  ListenerOwner owner = {}) = 0;
  virtual void AddOnRewardedAdFailedEventListener(AdListener listener, int index,
                                                  ListenerOwner owner = {}) = 0;
  virtual void AddOnRewardedAdFailedToDisplayEventListener(AdListener listener, int index,
                                                           ListenerOwner owner = {}) = 0;
  virtual void AddOnRewardedAdDisplayedEventListener(AdListener listener, int index,
                                                     ListenerOwner owner = {}) = 0;
  virtual void AddOnRewardedAdClickedEventListener(AdListener listener, int index,
                                                   ListenerOwner owner = {}) = 0;
  virtual void AddOnRewardedAdDismissedEventListener(AdListener listener, int index,
                                                     ListenerOwner owner = {}) = 0;
  virtual void AddOnRewardedAdReceivedRewardEventListener(AdListener listener, int index,
                                                          ListenerOwner owner = {}) = 0;

  virtual void ShowBannerAd() = 0;
  virtual void _InitializeBannerAds() = 0;
  virtual void OnBannerAdLoadedEvent(const std::string&, const AdEventArgs&) {}
  virtual void OnBannerAdFailedToLoadEvent(const std::string&, const AdEventArgs&) {}
  virtual void OnBannerAdOpenedEvent(const std::string&, const AdEventArgs&) {}
  virtual void OnBannerAdClosedEvent(const std::string&, const AdEventArgs&) {}
  virtual void AddOnBannerAdLoadedEventListener(AdListener listener, ListenerOwner owner = {}) = 0;
  virtual void AddOnBannerAdFailedToLoadEventListener(AdListener listener,
                                                      ListenerOwner owner = {}) = 0;
  virtual void AddOnBannerAdOpenedEventListener(AdListener listener, ListenerOwner owner = {}) = 0;
  virtual void AddOnBannerAdClosedEventListener(AdListener listener, ListenerOwner owner = {}) = 0;

 protected:
  void Awake() override;
  // Starts the SDK and keeps the service across scene loads.
  void Start() override;

  bool _IsShowingVideoAd = false;
};

}  // namespace mischief
