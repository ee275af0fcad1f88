#pragma once
#include <memory>
#include <string>
#include <vector>

namespace mischief {

class AdNetworkStandIn;

// A stand-in for the install-attribution SDK: one instance per key, connect (start or resume
// tracking) and a subscription to the ad network's impression revenue. The key is only used to
// pick the instance; it is never logged.
class AttributionStandIn {
 public:
  // The same instance for the same key.
  static AttributionStandIn& GetInstance(const std::string& apiKey);

  void Connect();
  // Subscribes once per network; later calls for the same network change nothing.
  void SubscribeToImpressions(AdNetworkStandIn& network);

  int ConnectCount() const { return connects_; }
  int ImpressionsSeen() const { return impressions_; }
  int SubscribeCalls() const { return subscribeCalls_; }

 private:
  int connects_ = 0;
  int impressions_ = 0;
  int subscribeCalls_ = 0;
  std::vector<std::weak_ptr<void>> subscribed_;
};

}  // namespace mischief
