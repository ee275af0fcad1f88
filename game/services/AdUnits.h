#pragma once
#include <optional>
#include <string>
#include <vector>

namespace mischief {

// The ad unit identifiers of one platform. The identifiers are scene data (the texts the
// mediation service issues); none is built into the code. Rewarded units are addressed by index.
class AdUnits {
 public:
  AdUnits() = default;
  AdUnits(std::string interstitial, std::optional<std::vector<std::string>> rewards,
          std::string banner);

  const std::string& Interstitial() const { return _interstitial; }
  const std::vector<std::string>& Rewards() const { return _rewards; }
  const std::string& Banner() const { return _banner; }
  const std::string& MREC() const { return _mREC; }

  bool HasInterstitial() const { return !_interstitial.empty(); }
  bool HasBanner() const { return !_banner.empty(); }
  bool HasMREC() const { return !_mREC.empty(); }
  // The index is inside the list and its entry is not empty.
  bool HasRewared(int index) const;
  std::optional<std::string> Rewarded(int index) const;
  // Position of an identifier in the rewarded list, -1 when it is not there.
  int IndexOfRewarded(const std::string& adUnitId) const;

  std::string _interstitial;
  std::vector<std::string> _rewards;
  std::string _banner;
  std::string _mREC;  // never loaded or shown
};

}  // namespace mischief
