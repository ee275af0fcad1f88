/*
 * Stores one start time and compares the game time elapsed since then with the configured
 * interval.
 */
#include "game/services/InterstitialTimer.h"

#include "engine/scene/Singletons.h"
#include "engine/scene/World.h"
#include "game/services/RemoteConfigDataStore.h"

namespace mischief {

void InterstitialTimer::Awake() {
  eng::RegisterFirstWins(Singleton, *this);
}

void InterstitialTimer::StartTimer() {
  startedTime = static_cast<float>(eng::Time::Now());
}

bool InterstitialTimer::CanShow() const {
  RemoteConfigDataStore* config = RemoteConfigDataStore::Instance();
  const float interval = config ? config->InterstitialInterval.Value : 1.0f;
  // The limit is inclusive: started at 100 with an interval of 30, this turns true at 130.
  return interval <= static_cast<float>(eng::Time::Now()) - startedTime;
}

}  // namespace mischief
