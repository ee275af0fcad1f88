#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace mischief {

// How the simulated viewer treats a full-screen ad: watches it to its end, closes it as soon as
// it may be closed, or leaves it to a person (the window) who presses the close button.
enum class AdViewer { Full, Skip, Manual };

// The behaviour of the stand-in ad network, set by the app from the --ad-* flags. Every fault a
// real network shows can be injected: no fill, slow loads, failed shows, viewers who skip.
struct AdStandInSettings {
  double fillProbability = 1.0;      // a load succeeds
  double showFailProbability = 0.0;  // a show fails to display
  AdViewer viewer = AdViewer::Full;
  double loadLatencySeconds = 0.5;  // from load request to loaded / load failed
  uint64_t seed = 1;
  double interstitialSeconds = 5.0;
  double interstitialClosableAfter = 5.0;
  double rewardedSeconds = 15.0;       // the reward is paid when it has played this long
  double rewardedClosableAfter = 3.0;  // a skipping viewer closes it here, before the reward
  double bannerRefreshSeconds = 30.0;  // a shown banner loads a new creative this often
  double bannerRetrySeconds = 3.0;     // after a banner load failed

  // "full", "skip" or "manual"; nullopt for anything else.
  static std::optional<AdViewer> ParseViewer(const std::string& text);
};

}  // namespace mischief
