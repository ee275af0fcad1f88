#include "game/core/TotalCoinObserver.h"

#include "engine/scene/GameObject.h"
#include "game/automation/EventLog.h"
#include "game/core/ProgressValues.h"
#include "game/core/Stores.h"

namespace mischief {

void TotalCoinObserver::Awake() {
  if (Singleton && Singleton.Get() != this) {
    eng::Destroy(gameObject());
    return;
  }
  Singleton = this;
  Coin.SetValue(TotalCoin::Value);
  Coin.Subscribe([](int value) {
        if (TotalCoin::Value != value) {
          TotalCoin::Value = value;
          // Told once the write is done: inside a write group (a cleared level's pay and its
          // count) that is when the group ends.
          Stores::AfterWrite([value](bool stored) {
            LogEvent("coins", {{"value", value}, {"stored", stored}});
          });
        }
      })
      .AddTo(*this);
}

}  // namespace mischief
