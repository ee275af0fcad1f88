#include "game/core/TotalCoinObserver.h"

#include "engine/scene/GameObject.h"
#include "game/automation/EventLog.h"
#include "game/core/ProgressValues.h"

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
          LogEvent("coins", {{"value", value}});
        }
      })
      .AddTo(*this);
}

}  // namespace mischief
