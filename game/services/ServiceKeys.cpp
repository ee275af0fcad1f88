/*
 * Keeps one process-wide set of keys, reads another from the environment, and checks keys by
 * length and characters alone. FromEnvironment returns a new object and leaves Current's
 * untouched.
 */
#include "game/services/ServiceKeys.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace mischief {

ServiceKeys& ServiceKeys::Current() {
  static ServiceKeys keys;
  return keys;
}

ServiceKeys ServiceKeys::FromEnvironment() {
  ServiceKeys keys;
  // An unset variable leaves the member's default, while one set to nothing stores an empty text.
  if (const char* v = std::getenv("MISCHIEF_AD_SDK_KEY")) keys.adSdkKey = v;
  if (const char* v = std::getenv("MISCHIEF_ATTRIBUTION_KEY")) keys.attributionApiKey = v;
  return keys;
}

bool ServiceKeys::IsWellFormedAdSdkKey(const std::string& key) {
  return key.size() == 86 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
           return std::isalnum(c) || c == '_';
         });
}

bool ServiceKeys::IsWellFormedAttributionKey(const std::string& key) {
  return key.size() == 32 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
           return std::isdigit(c) || (c >= 'A' && c <= 'Z');
         });
}

}  // namespace mischief
