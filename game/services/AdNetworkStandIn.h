#pragma once
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "game/services/AdEvents.h"
#include "game/services/AdStandInSettings.h"

namespace mischief {

class AdCardView;
class AdBannerView;

// A stand-in for the ad mediation SDK, with the calls and callbacks the game's binding expects of
// it: set key, initialise, load / is-ready / show for interstitial and rewarded units, a banner at
// the bottom centre, and revenue-paid callbacks. Its fill, latency, show failures and viewer come
// from AdStandInSettings and one seeded random source, so runs are repeatable.
//
// Like an SDK it works on its own time (it advances on every frame, paused or not) and delivers
// every callback on the main thread, at the start of a frame, never inside the call that caused
// it. While a full-screen card is up, the world clock is paused as on a phone: game time stands
// still and only the card's countdown (and the input that reaches its close button) runs.
class AdNetworkStandIn final : public eng::WorldSystem {
 public:
  enum class BannerPosition { BottomCenter };
  static constexpr int NO_FILL = 204;
  static constexpr int DISPLAY_FAILED = -23;
  static constexpr const char* NETWORK_NAME = "StandInNetwork";

  explicit AdNetworkStandIn(eng::World& world);
  ~AdNetworkStandIn() override;
  static AdNetworkStandIn& Get();  // of the current world

  // The settings a new network starts with (the app sets them from its flags).
  static void SetDefaultSettings(const AdStandInSettings& settings);
  static const AdStandInSettings& DefaultSettings();
  // Also reseeds the random source.
  void SetSettings(const AdStandInSettings& settings);
  const AdStandInSettings& Settings() const { return settings_; }

  // SDK surface.
  void SetSdkKey(const std::string& key);
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }
  CallbackList<> OnSdkInitialized;

  void LoadInterstitial(const std::string& adUnitId);
  bool IsInterstitialReady(const std::string& adUnitId) const;
  void ShowInterstitial(const std::string& adUnitId);
  CallbackList<const std::string&> OnInterstitialLoaded;
  CallbackList<const std::string&, int> OnInterstitialLoadFailed;
  CallbackList<const std::string&, int> OnInterstitialDisplayFailed;
  CallbackList<const std::string&> OnInterstitialHidden;

  void LoadRewarded(const std::string& adUnitId);
  bool IsRewardedReady(const std::string& adUnitId) const;
  void ShowRewarded(const std::string& adUnitId);
  CallbackList<const std::string&> OnRewardedLoaded;
  CallbackList<const std::string&, int> OnRewardedLoadFailed;
  CallbackList<const std::string&, int> OnRewardedDisplayFailed;
  CallbackList<const std::string&> OnRewardedDisplayed;
  CallbackList<const std::string&> OnRewardedClicked;
  CallbackList<const std::string&> OnRewardedHidden;
  CallbackList<const std::string&, const AdReward&> OnRewardedReceivedReward;

  void CreateBanner(const std::string& adUnitId, BannerPosition position);
  void SetBannerBackgroundColor(const std::string& adUnitId, eng::Color color);
  void ShowBanner(const std::string& adUnitId);
  CallbackList<const std::string&> OnBannerLoaded;

  CallbackList<const std::string&, const AdInfo&> OnInterstitialRevenuePaid;
  CallbackList<const std::string&, const AdInfo&> OnRewardedRevenuePaid;
  CallbackList<const std::string&, const AdInfo&> OnBannerRevenuePaid;
  CallbackList<const std::string&, const AdInfo&> OnMRecRevenuePaid;

  // The full-screen card.
  bool CardShowing() const { return card_.up; }
  bool CardClosable() const;
  double CardElapsed() const { return card_.elapsed; }
  // What the close button does; ignored until the card may be closed.
  void CloseCard();
  AdCardView* Card() const { return cardView_.Get(); }

  // The banner.
  bool BannerVisible() const { return banner_.visible; }
  int BannerShowCalls() const { return bannerShowCalls_; }
  AdBannerView* BannerView() const { return bannerView_.Get(); }

  // Loads asked for per unit, and the network's own seconds (for tests and bots).
  int LoadRequests(const std::string& adUnitId) const;
  double SdkTime() const { return sdkTime_; }
  // Expires with this network (subscribers use it to subscribe once per network).
  std::weak_ptr<void> Token() const { return token_; }

  int Priority() const override { return -800; }  // after input and the event system
  void BeginFrame() override;
  void WhilePaused() override;

 private:
  enum class Format { Interstitial, Rewarded };
  enum class UnitState { Idle, Loading, Ready };
  struct Unit {
    UnitState state = UnitState::Idle;
    double due = 0.0;
    int loadRequests = 0;
  };
  struct CardState {
    bool up = false;
    Format format = Format::Interstitial;
    std::string adUnitId;
    double elapsed = 0.0;
    bool rewardPaid = false;
    bool clockWasPaused = false;
  };
  struct Banner {
    std::string adUnitId;
    bool created = false;
    bool visible = false;
    bool loading = false;
    bool impressionPending = false;
    double due = 0.0;
  };

  void Tick(double dt);
  void Load(Format format, const std::string& adUnitId);
  void Show(Format format, const std::string& adUnitId);
  void FinishLoads(Format format);
  void AdvanceCard(double dt);
  void AdvanceBanner();
  void Post(std::function<void()> fn) { pending_.push_back(std::move(fn)); }
  void Deliver();
  void PayRevenue(Format format, const std::string& adUnitId);
  double RevenueOf(Format format);
  std::map<std::string, Unit>& Units(Format format) {
    return format == Format::Interstitial ? interstitials_ : rewardeds_;
  }
  const std::map<std::string, Unit>& Units(Format format) const {
    return format == Format::Interstitial ? interstitials_ : rewardeds_;
  }
  double PausedFrameSeconds();

  eng::World& world_;
  AdStandInSettings settings_;
  eng::Random random_;
  bool keyGiven_ = false;
  bool initializing_ = false;
  bool initialized_ = false;
  double sdkTime_ = 0.0;
  std::map<std::string, Unit> interstitials_;
  std::map<std::string, Unit> rewardeds_;
  CardState card_;
  Banner banner_;
  int bannerShowCalls_ = 0;
  eng::Color bannerColor_{0.0f, 0.0f, 0.0f, 1.0f};
  eng::Ref<AdCardView> cardView_;
  eng::Ref<AdBannerView> bannerView_;
  std::deque<std::function<void()>> pending_;
  std::shared_ptr<char> token_ = std::make_shared<char>(0);
  bool wallStarted_ = false;
  std::chrono::steady_clock::time_point lastWall_;
};

}  // namespace mischief
