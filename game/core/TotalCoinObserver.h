#pragma once
#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief {

// The live coin balance of a scene. Every change is stored at once and shown by every coin
// counter; spending and earning set Coin to the new balance. One per scene: a second one
// destroys its own object.
class TotalCoinObserver final : public eng::Component {
 public:
  static inline eng::Ref<TotalCoinObserver> Singleton;

  eng::ReactiveProperty<int> Coin{0};
  // Coin as a stream: the current balance at subscription, then every change.
  eng::Observable<int> OnChangedCoin() const { return Coin.AsObservable(); }

 protected:
  void Awake() override;
};

}  // namespace mischief
