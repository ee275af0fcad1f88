/*
 * Keeps one instance per key for the life of the process and counts its connects, subscribe calls
 * and the revenue events of subscribed ad networks. Networks are told apart by their weak token,
 * not by address, so a new network at a reused address still gets its listeners.
 */
#include "game/services/AttributionStandIn.h"

#include <map>

#include "game/automation/EventLog.h"
#include "game/services/AdNetworkStandIn.h"

namespace mischief {

AttributionStandIn& AttributionStandIn::GetInstance(const std::string& apiKey) {
  static std::map<std::string, std::unique_ptr<AttributionStandIn>> instances;
  auto& slot = instances[apiKey];
  if (!slot) slot.reset(new AttributionStandIn());
  return *slot;
}

void AttributionStandIn::Connect() {
  ++connects_;
  LogEvent("attribution", {{"what", "connect"}});
}

void AttributionStandIn::SubscribeToImpressions(AdNetworkStandIn& network) {
  ++subscribeCalls_;
  std::weak_ptr<void> token = network.Token();
  // Tokens of destroyed networks are dropped here, so the list does not grow with each new world.
  std::erase_if(subscribed_, [](const std::weak_ptr<void>& w) { return w.expired(); });
  // Two weak pointers share an owner when neither orders before the other.
  for (const auto& w : subscribed_)
    if (!w.owner_before(token) && !token.owner_before(w)) return;
  subscribed_.push_back(token);
  auto seen = [this](const std::string&, const AdInfo&) { ++impressions_; };
  network.OnInterstitialRevenuePaid.Add(seen);
  network.OnRewardedRevenuePaid.Add(seen);
  network.OnBannerRevenuePaid.Add(seen);
  network.OnMRecRevenuePaid.Add(seen);
}

}  // namespace mischief
