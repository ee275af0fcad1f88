#include "game/town/TownShopOpenBtn.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Scenes.h"
#include "game/core/TotalCoinObserver.h"
#include "game/town/TownShopCalculator.h"

namespace mischief {

void TownShopOpenBtn::Start() {
  TownShopCalculator::EnsureExists();
  if (_button)
    _button->onClick.AddListener([] { eng::World::Current().LoadScene(TOWN_SCENE); }, LifeToken());
  TotalCoinObserver* coins = TotalCoinObserver::Singleton.Get();
  if (!coins) return;
  eng::Ref<TownShopOpenBtn> self(this);
  // The badge follows the price alone, not completion: a finished room still shows it when
  // the balance would cover one more item.
  coins->Coin
      .Subscribe([self](int balance) {
        if (!self || !self->_badge) return;
        TownShopCalculator* calculator = TownShopCalculator::Singleton.Get();
        self->_badge->SetActive(calculator && balance >= calculator->CalcNeedCoin());
      })
      .AddTo(*this);
}

}  // namespace mischief
