/*
 * Ad posts first raise a counter, then read it back and send that number as a progression event
 * and as named events; level posts send the number they are given. The counters go through
 * AddCount and GetCount, which ask the provider for the store at every call and fall back to a
 * static map when there is none. SetSaveStore therefore belongs before the first ad post: counts
 * gathered in memory are not copied into a store wired later.
 */
#include "game/services/EventSender.h"

#include <cstdio>
#include <map>

#include "engine/scene/Log.h"
#include "engine/scene/SaturatingInt.h"
#include "engine/scene/Singletons.h"
#include "engine/store/KeyValueStore.h"
#include "game/services/AnalyticsStandIn.h"

namespace mischief {

namespace {

// A function-local static is built at first use, so the provider can be set whatever the order in
// which other statics initialise.
std::function<eng::KeyValueStore*()>& StoreProvider() {
  static std::function<eng::KeyValueStore*()> provider;
  return provider;
}

eng::KeyValueStore* CounterStore() {
  auto& provider = StoreProvider();
  return provider ? provider() : nullptr;
}

std::map<std::string, int>& MemoryCounts() {
  static std::map<std::string, int> counts;
  return counts;
}

// Count 7 with "Inst_" and "inst_shown" sends the progression step "Inst_007", then "inst_shown"
// with count 7, then "inst_shown_7"; from 51 on the last one is left out.
void PostCount(int count, const char* progressionPrefix, const char* progressionName,
               const char* eventName) {
  auto& analytics = AnalyticsStandIn::Get();
  analytics.NewProgressionEvent(ProgressionStatus::Complete,
                                progressionPrefix + EventSender::ThreeDigits(count),
                                progressionName);
  analytics.LogEvent(eventName, "count", count);
  if (count <= EventSender::NUMBERED_EVENTS_UP_TO)
    analytics.LogEvent(std::string(eventName) + "_" + std::to_string(count));
}

}  // namespace

void EventSender::SetSaveStore(std::function<eng::KeyValueStore*()> provider) {
  StoreProvider() = std::move(provider);
}

std::string EventSender::ThreeDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", n);
  return buf;
}

void EventSender::Awake() {
  eng::RegisterFirstWins(Singleton, *this);
}

void EventSender::Start() {
  // A duplicate that lost the registration in Awake must not start the progression service.
  if (Singleton.Get() != this) return;
  auto& analytics = AnalyticsStandIn::Get();
  if (!analytics.ProgressionInitialized()) analytics.InitializeProgression();
}

void EventSender::AddCount(const char* key) {
  if (eng::KeyValueStore* store = CounterStore()) {
    // A missing key counts from 0, so the first ad stores 1.
    store->SetInt(key, eng::SaturatingAdd(store->GetInt(key, 0), 1));
    store->Save();
    return;
  }
  static bool warned = false;
  if (!warned) {
    warned = true;
    eng::LogLine("EventSender: no save store wired; ad counters are kept for this run only");
  }
  MemoryCounts()[key] = eng::SaturatingAdd(MemoryCounts()[key], 1);
}

int EventSender::GetCount(const char* key) {
  if (eng::KeyValueStore* store = CounterStore()) return store->GetInt(key, 0);
  // The lookup inserts 0 for a key not counted yet, so the answer before any ad is 0.
  return MemoryCounts()[key];
}

void EventSender::AddInterstitialCount() {
  AddCount(INST_COUNT);
}
int EventSender::GetInterstitialCount() {
  return GetCount(INST_COUNT);
}
void EventSender::AddRewardCount() {
  AddCount(RWD_COUNT);
}
int EventSender::GetRewardCount() {
  return GetCount(RWD_COUNT);
}

void EventSender::PostLevelUp(int level) {
  auto& analytics = AnalyticsStandIn::Get();
  analytics.NewProgressionEvent(ProgressionStatus::Complete, "Level_" + ThreeDigits(level),
                                "Level_Progress");
  analytics.LogEvent("level_end", "level", level);
  if (level <= NUMBERED_EVENTS_UP_TO) analytics.LogEvent("level_end_" + std::to_string(level));
}

void EventSender::PostInterstitialAdShown() {
  AddInterstitialCount();
  // Read after the increment, so the first ad ever is posted as 1, not 0.
  PostCount(GetInterstitialCount(), "Inst_", "INST_Progress", "inst_shown");
}

void EventSender::PostRewardAdShown() {
  AddRewardCount();
  PostCount(GetRewardCount(), "Rwd_", "RWD_Progress", "rwd_shown");
}

}  // namespace mischief
