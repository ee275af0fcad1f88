/*
 * Stores ad unit identifiers and looks rewarded ones up by index or by text, with Rewarded relying
 * on HasRewared for its bounds check.
 */
#include "game/services/AdUnits.h"

#include <algorithm>

namespace mischief {

// A missing reward list becomes an empty one, so every index check on it fails.
AdUnits::AdUnits(std::string interstitial, std::optional<std::vector<std::string>> rewards,
                 std::string banner)
    : _interstitial(std::move(interstitial)),
      _rewards(rewards ? std::move(*rewards) : std::vector<std::string>{}),
      _banner(std::move(banner)) {}

bool AdUnits::HasRewared(int index) const {
  return index >= 0 && index < static_cast<int>(_rewards.size()) && !_rewards[index].empty();
}

std::optional<std::string> AdUnits::Rewarded(int index) const {
  if (!HasRewared(index)) return std::nullopt;
  return _rewards[index];
}

// The first match wins: in {a, b, b}, b gives 1.
int AdUnits::IndexOfRewarded(const std::string& adUnitId) const {
  auto it = std::find(_rewards.begin(), _rewards.end(), adUnitId);
  return it == _rewards.end() ? -1 : static_cast<int>(it - _rewards.begin());
}

}  // namespace mischief
