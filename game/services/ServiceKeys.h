#pragma once
#include <string>

namespace mischief {

// The keys the operator issues for this app: the ad mediation SDK key (86 letters, digits and
// underscores) and the attribution key (32 upper-case letters and digits). They are settings,
// never part of the code, and never written to a log, the event log or a file: diagnostics say
// only whether a key is present and well formed.
struct ServiceKeys {
  std::string adSdkKey;
  std::string attributionApiKey;

  // The keys the app runs with (empty until the app sets them).
  static ServiceKeys& Current();
  // From MISCHIEF_AD_SDK_KEY and MISCHIEF_ATTRIBUTION_KEY; unset variables give empty keys.
  static ServiceKeys FromEnvironment();

  static bool IsWellFormedAdSdkKey(const std::string& key);
  static bool IsWellFormedAttributionKey(const std::string& key);
};

}  // namespace mischief
