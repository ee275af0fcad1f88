/*
 * Ties a text to the shared coin balance when the component starts; if no observer exists by then
 * it stays untied, so the observer has to be up first.
 */
#include "game/core/TotalCoinText.h"

#include "game/core/AmountFormatter.h"
#include "game/core/TotalCoinObserver.h"

namespace mischief {

void TotalCoinText::Start() {
  TotalCoinObserver* observer = TotalCoinObserver::Singleton.Get();
  if (!observer) return;
  observer->Coin
      .Subscribe([this](int value) {
        if (_amountText)
          _amountText->text = AmountFormatter::LargeAmountString(static_cast<float>(value), false);
      })
      .AddTo(*this);
}

}  // namespace mischief
