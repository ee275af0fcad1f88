/*
 * Simulates an ad network as a set of small state machines stepped once a frame. Calls from the
 * game change unit, card or banner state and queue callbacks; BeginFrame, or WhilePaused when the
 * clock stands still, works out the frame's seconds and hands them to Tick, which advances
 * sdkTime_, settles due loads, steps the banner and the card and then delivers the queue.
 * InitializeSdk has to come first and takes effect in the next Tick: until then loads and banners
 * are ignored and shows fail. All draws share one generator, so changing their order changes the
 * outcome for a given seed.
 */
#include "game/services/AdNetworkStandIn.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Log.h"
#include "game/automation/EventLog.h"
#include "game/services/AdBannerView.h"
#include "game/services/AdCardView.h"
#include "game/services/ServiceKeys.h"

namespace mischief {

namespace {

// Built on first use, so the defaults can be set before any network exists.
AdStandInSettings& DefaultSettingsSlot() {
  static AdStandInSettings settings;
  return settings;
}

void LogAd(const char* format, const char* what) {
  LogEvent("ad", {{"format", format}, {"what", what}});
}

}  // namespace

// Takes a copy of the defaults, so a later SetDefaultSettings reaches only networks made after it.
// random_ can read settings_ here because settings_ is declared before it.
AdNetworkStandIn::AdNetworkStandIn(eng::World& world)
    : world_(world), settings_(DefaultSettingsSlot()), random_(settings_.seed) {
  AdBannerView::ReserveSlot(true);
}

AdNetworkStandIn::~AdNetworkStandIn() {
  // A card left up must not leave the world's clock stopped behind it.
  if (card_.up) world_.clock.SetPaused(card_.clockWasPaused);
  AdBannerView::ReserveSlot(false);
}

AdNetworkStandIn& AdNetworkStandIn::Get() {
  return eng::World::Current().System<AdNetworkStandIn>();
}

void AdNetworkStandIn::SetDefaultSettings(const AdStandInSettings& settings) {
  DefaultSettingsSlot() = settings;
}

const AdStandInSettings& AdNetworkStandIn::DefaultSettings() {
  return DefaultSettingsSlot();
}

// A load in progress keeps the due time it was given, while a card that is up uses the new lengths
// and viewer from its next step.
void AdNetworkStandIn::SetSettings(const AdStandInSettings& settings) {
  settings_ = settings;
  random_.Seed(settings.seed);
}

void AdNetworkStandIn::SetSdkKey(const std::string& key) {
  // The key itself is neither kept nor written anywhere: only whether it looks right.
  keyGiven_ = true;
  if (!ServiceKeys::IsWellFormedAdSdkKey(key))
    eng::LogLine("Ad SDK key is missing or malformed; the stand-in network serves ads anyway");
}

// Only marks the request. The next Tick sets initialized_ and posts the callback, so a listener
// added right after this call is still told.
void AdNetworkStandIn::InitializeSdk() {
  if (initialized_ || initializing_) return;
  initializing_ = true;
  LogAd("sdk", "initialize");  // from here on the network is asked for ads
}

void AdNetworkStandIn::LoadInterstitial(const std::string& adUnitId) {
  Load(Format::Interstitial, adUnitId);
}
bool AdNetworkStandIn::IsInterstitialReady(const std::string& adUnitId) const {
  auto it = interstitials_.find(adUnitId);
  return initialized_ && it != interstitials_.end() && it->second.state == UnitState::Ready;
}
void AdNetworkStandIn::ShowInterstitial(const std::string& adUnitId) {
  Show(Format::Interstitial, adUnitId);
}

void AdNetworkStandIn::LoadRewarded(const std::string& adUnitId) {
  Load(Format::Rewarded, adUnitId);
}
bool AdNetworkStandIn::IsRewardedReady(const std::string& adUnitId) const {
  auto it = rewardeds_.find(adUnitId);
  return initialized_ && it != rewardeds_.end() && it->second.state == UnitState::Ready;
}
void AdNetworkStandIn::ShowRewarded(const std::string& adUnitId) {
  Show(Format::Rewarded, adUnitId);
}

// The same id may be in both maps, so the counts are added. Requests made before initialisation
// are not in them.
int AdNetworkStandIn::LoadRequests(const std::string& adUnitId) const {
  int n = 0;
  for (auto* units : {&interstitials_, &rewardeds_})
    if (auto it = units->find(adUnitId); it != units->end()) n += it->second.loadRequests;
  return n;
}

void AdNetworkStandIn::Load(Format format, const std::string& adUnitId) {
  if (!initialized_ || adUnitId.empty()) return;
  Unit& unit = Units(format)[adUnitId];
  ++unit.loadRequests;
  // A unit that is loading or loaded keeps what it has, as an SDK does.
  if (unit.state != UnitState::Idle) return;
  unit.state = UnitState::Loading;
  // A negative latency counts as zero. Even then the unit becomes ready in FinishLoads and not
  // inside this call.
  unit.due = sdkTime_ + std::max(0.0, settings_.loadLatencySeconds);
}

void AdNetworkStandIn::Show(Format format, const std::string& adUnitId) {
  const char* name = format == Format::Interstitial ? "interstitial" : "rewarded";
  auto& displayFailed =
      format == Format::Interstitial ? OnInterstitialDisplayFailed : OnRewardedDisplayFailed;
  auto& units = Units(format);
  auto it = units.find(adUnitId);
  const bool ready = initialized_ && it != units.end() && it->second.state == UnitState::Ready;
  // Showing consumes the loaded ad, whether or not it then displays.
  if (ready) it->second.state = UnitState::Idle;
  // The draw comes last, so a show refused for the other two reasons leaves the random sequence
  // untouched. A ready ad shown while another card is up is used up all the same and has to be
  // loaded again.
  if (!ready || card_.up || random_.Chance(settings_.showFailProbability)) {
    LogAd(name, "show_failed");
    // The captured list is a member of this object, as is the queue, so the reference outlives the
    // call; the id is copied because the caller's string may not.
    Post([&displayFailed, adUnitId] { displayFailed.Invoke(adUnitId, DISPLAY_FAILED); });
    return;
  }
  // A fresh state, so the last ad's elapsed time and paid reward do not carry over.
  card_ = CardState{};
  card_.up = true;
  card_.format = format;
  card_.adUnitId = adUnitId;
  // Must be read before the pause below, so that closing a card over an already paused game leaves
  // it paused.
  card_.clockWasPaused = world_.clock.Paused();
  world_.clock.SetPaused(true);
  // Without this the first paused frame would measure back to the last frame of an earlier card.
  wallStarted_ = false;
  if (!cardView_) cardView_ = &AdCardView::Create([this] { CloseCard(); });
  cardView_->Show(format == Format::Rewarded);
  cardView_->SetProgress(
      format == Format::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds,
      CardClosable());
  LogAd(name, "shown");
  if (format == Format::Rewarded) Post([this, adUnitId] { OnRewardedDisplayed.Invoke(adUnitId); });
  PayRevenue(format, adUnitId);
}

bool AdNetworkStandIn::CardClosable() const {
  if (!card_.up) return false;
  const bool rewarded = card_.format == Format::Rewarded;
  const double length = rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
  const double closable =
      rewarded ? settings_.rewardedClosableAfter : settings_.interstitialClosableAfter;
  // The smaller value wins, so a close delay longer than the ad cannot hold the viewer: a delay of
  // 30 on an ad of 15 allows closing at 15. The 1e-9 absorbs rounding in the summed frame times.
  return card_.elapsed + 1e-9 >= std::min(closable, length);
}

void AdNetworkStandIn::CloseCard() {
  if (!card_.up || !CardClosable()) return;
  const CardState closed = card_;
  // Cleared first, so a second close returns at the top and posts no second Hidden. A rewarded
  // card closed before its full length sends Hidden with no reward.
  card_.up = false;
  if (cardView_) cardView_->Hide();
  world_.clock.SetPaused(closed.clockWasPaused);
  const bool rewarded = closed.format == Format::Rewarded;
  LogAd(rewarded ? "rewarded" : "interstitial", "closed");
  const std::string id = closed.adUnitId;
  if (rewarded)
    Post([this, id] { OnRewardedHidden.Invoke(id); });
  else
    Post([this, id] { OnInterstitialHidden.Invoke(id); });
}

void AdNetworkStandIn::CreateBanner(const std::string& adUnitId, BannerPosition) {
  // There is one banner per network; a later call is ignored, even for another unit.
  if (!initialized_ || adUnitId.empty() || banner_.created) return;
  banner_.adUnitId = adUnitId;
  banner_.created = true;
  banner_.loading = true;
  banner_.due = sdkTime_ + std::max(0.0, settings_.loadLatencySeconds);
  if (!bannerView_) bannerView_ = &AdBannerView::Create();
  bannerView_->SetBackground(bannerColor_);
}

// The id must match the created banner, so this belongs after CreateBanner.
void AdNetworkStandIn::SetBannerBackgroundColor(const std::string& adUnitId, eng::Color color) {
  if (adUnitId != banner_.adUnitId) return;
  bannerColor_ = color;
  if (bannerView_) bannerView_->SetBackground(color);
}

void AdNetworkStandIn::ShowBanner(const std::string& adUnitId) {
  if (!banner_.created || adUnitId != banner_.adUnitId) return;
  ++bannerShowCalls_;
  if (!banner_.visible) LogAd("banner", "shown");
  banner_.visible = true;
  if (bannerView_) bannerView_->SetVisible(true);
  // Each successful load pays at most one impression, on the first ShowBanner after it. A refresh
  // under a visible banner therefore pays only when ShowBanner is called again.
  if (banner_.impressionPending) {
    banner_.impressionPending = false;
    Post([this, adUnitId] {
      // The amount is drawn on delivery, after that frame's load draws. It lies between 0.0002 and
      // 0.00075, a twentieth of an interstitial's.
      AdInfo info{RevenueOf(Format::Interstitial) * 0.05, NETWORK_NAME, adUnitId, "", "BANNER"};
      OnBannerRevenuePaid.Invoke(adUnitId, info);
    });
  }
}

double AdNetworkStandIn::RevenueOf(Format format) {
  // Plausible eCPM-like figures; drawn from the seeded source so logs repeat.
  return format == Format::Rewarded ? random_.Range(0.008f, 0.03f) : random_.Range(0.004f, 0.015f);
}

void AdNetworkStandIn::PayRevenue(Format format, const std::string& adUnitId) {
  const bool rewarded = format == Format::Rewarded;
  AdInfo info{RevenueOf(format), NETWORK_NAME, adUnitId, "", rewarded ? "REWARDED" : "INTER"};
  auto& list = rewarded ? OnRewardedRevenuePaid : OnInterstitialRevenuePaid;
  Post([&list, adUnitId, info] { list.Invoke(adUnitId, info); });
}

void AdNetworkStandIn::FinishLoads(Format format) {
  const bool rewarded = format == Format::Rewarded;
  // Each due unit costs one draw, in the map's order by id and not in the order of the Load calls.
  // Results are only posted, so a listener that loads another unit cannot change the map during
  // this loop.
  for (auto& [id, unit] : Units(format)) {
    if (unit.state != UnitState::Loading || unit.due > sdkTime_ + 1e-9) continue;
    const std::string adUnitId = id;
    if (random_.Chance(settings_.fillProbability)) {
      unit.state = UnitState::Ready;
      LogAd(rewarded ? "rewarded" : "interstitial", "loaded");
      auto& loaded = rewarded ? OnRewardedLoaded : OnInterstitialLoaded;
      Post([&loaded, adUnitId] { loaded.Invoke(adUnitId); });
    } else {
      // Nothing retries a failed unit here; the game has to call Load again.
      unit.state = UnitState::Idle;
      LogAd(rewarded ? "rewarded" : "interstitial", "load_failed");
      auto& failed = rewarded ? OnRewardedLoadFailed : OnInterstitialLoadFailed;
      Post([&failed, adUnitId] { failed.Invoke(adUnitId, NO_FILL); });
    }
  }
}

// loading stays true once the banner is created, so due alone times the next attempt: after a fill
// at least 1 second later, after a miss at least 0.1. The floors keep a zero setting from causing
// an attempt on every frame.
void AdNetworkStandIn::AdvanceBanner() {
  if (!banner_.created || !banner_.loading || banner_.due > sdkTime_ + 1e-9) return;
  if (random_.Chance(settings_.fillProbability)) {
    LogAd("banner", "loaded");
    banner_.impressionPending = true;
    banner_.due = sdkTime_ + std::max(1.0, settings_.bannerRefreshSeconds);
    const std::string id = banner_.adUnitId;
    Post([this, id] { OnBannerLoaded.Invoke(id); });
  } else {
    LogAd("banner", "load_failed");
    banner_.due = sdkTime_ + std::max(0.1, settings_.bannerRetrySeconds);
  }
}

void AdNetworkStandIn::AdvanceCard(double dt) {
  if (!card_.up) return;
  card_.elapsed += dt;
  const bool rewarded = card_.format == Format::Rewarded;
  const double length = rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
  // Paid once, at the full length, and ahead of the close below, so when both fall in one frame
  // the reward is delivered before Hidden.
  if (rewarded && !card_.rewardPaid && card_.elapsed + 1e-9 >= length) {
    card_.rewardPaid = true;
    LogAd("rewarded", "reward");
    const std::string id = card_.adUnitId;
    Post([this, id] { OnRewardedReceivedReward.Invoke(id, AdReward{"reward", 1}); });
  }
  if (cardView_) cardView_->SetProgress(length - card_.elapsed, CardClosable());
  // Full stays to the end and Skip leaves as soon as closing is allowed; with any other viewer the
  // card waits for a CloseCard from outside.
  const bool viewerCloses =
      (settings_.viewer == AdViewer::Full && card_.elapsed + 1e-9 >= length) ||
      (settings_.viewer == AdViewer::Skip && CardClosable());
  if (viewerCloses) CloseCard();
}

void AdNetworkStandIn::Tick(double dt) {
  sdkTime_ += dt;
  if (initializing_) {
    initializing_ = false;
    initialized_ = true;
    if (!keyGiven_) eng::LogLine("Ad SDK initialised without a key");
    Post([this] { OnSdkInitialized.Invoke(); });
  }
  FinishLoads(Format::Interstitial);
  FinishLoads(Format::Rewarded);
  AdvanceBanner();
  AdvanceCard(dt);
  // Last, so what this step posted is delivered in the same frame.
  Deliver();
}

void AdNetworkStandIn::Deliver() {
  // Callbacks posted while these run wait for the next frame, as a dispatch queue would.
  std::deque<std::function<void()>> now;
  now.swap(pending_);
  for (auto& fn : now) fn();
}

double AdNetworkStandIn::PausedFrameSeconds() {
  // A constant step keeps the card's timing repeatable in fixed mode.
  if (world_.clock.mode == eng::Clock::Mode::Fixed) return world_.clock.fixedFrameTime;
  // The window: the game clock stands still, so the card measures the real time itself.
  auto now = std::chrono::steady_clock::now();
  double dt = wallStarted_ ? std::chrono::duration<double>(now - lastWall_).count()
                           : eng::Clock::DEFAULT_FRAME_TIME;
  lastWall_ = now;
  wallStarted_ = true;
  // A long stall counts as one longest frame, so the countdown cannot leap to its end.
  return std::clamp(dt, 0.0, eng::Clock::MAX_FRAME_TIME);
}

void AdNetworkStandIn::BeginFrame() {
  // The banner's slot is kept from the first frame, before the SDK or a banner is there.
  AdBannerView::ReserveSlot(true);
  Tick(world_.clock.UnscaledDeltaTime());
}

void AdNetworkStandIn::WhilePaused() {
  AdBannerView::ReserveSlot(true);
  if (card_.up) {
    // Only the card is on screen: let pointers reach its close button.
    if (auto* input = world_.FindSystem<eng::Input>()) input->BeginFrame();
    // Input, then events, then Tick: the order Priority gives in a running frame.
    if (auto* events = world_.FindSystem<eng::EventSystem>()) events->BeginFrame();
  }
  Tick(PausedFrameSeconds());
}

}  // namespace mischief
