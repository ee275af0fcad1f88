#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class KeyValueStore;
}

namespace mischief {

// Turns three game facts into analytics: a level cleared, an interstitial dismissed, a rewarded
// video's reward. Each sends one progression event and one or two named events, and the ad posts
// raise the saved running totals "INST_COUNT" and "RWD_COUNT" (never reset). The posts are static:
// they need no state but the save store, so they work in any scene. The component starts the
// progression service and is a scene singleton (a second one destroys its own object).
class EventSender final : public eng::Component {
 public:
  static constexpr const char* INST_COUNT = "INST_COUNT";
  static constexpr const char* RWD_COUNT = "RWD_COUNT";
  // Events named with the count itself are sent up to this count.
  static constexpr int NUMBERED_EVENTS_UP_TO = 50;

  static inline eng::Ref<EventSender> Singleton;

  // level: the cleared-level count after this clear.
  static void PostLevelUp(int level);
  static void PostInterstitialAdShown();
  static void PostRewardAdShown();

  static void AddInterstitialCount();
  static int GetInterstitialCount();
  static void AddRewardCount();
  static int GetRewardCount();

  // At least three digits, zero-filled: 7 -> "007", 1000 -> "1000".
  static std::string ThreeDigits(int n);

  // The store the counters live in: the game's save store, wired up by the app. Without one
  // the counters are kept in memory for the run (with one diagnostic line).
  static void SetSaveStore(std::function<eng::KeyValueStore*()> provider);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static void AddCount(const char* key);
  static int GetCount(const char* key);
};

}  // namespace mischief
