#include "game/town/TownShopCalculator.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/SaturatingInt.h"
#include "engine/scene/Singletons.h"
#include "game/core/ProgressValues.h"
#include "game/core/StoredInt.h"
#include "game/core/TotalCoinObserver.h"

namespace mischief {

int CurrentBalance() {
  if (TotalCoinObserver* coins = TotalCoinObserver::Singleton.Get()) return coins->Coin.Value();
  return TotalCoin::Value;
}

namespace {
constexpr StoredInt STORED_ITEM_COUNT{StoreId::Save, TownShopCalculator::ITEM_COUNT_KEY,
                                      TownShopCalculator::DEFAULT_ITEM_COUNT};
}  // namespace

int TownShopCalculator::ItemCount() {
  return STORED_ITEM_COUNT;
}

void TownShopCalculator::SetItemCount(int count) {
  STORED_ITEM_COUNT = count;
}

int TownShopCalculator::CalcNeedCoin() const {
  if (ForDebug) return 1;
  // RoomLevel never reads below 0, so no price is negative; a huge one stops at the top.
  return eng::SaturatingMul(CoinRate, eng::SaturatingAdd(RoomLevel::Value, 1));
}

bool TownShopCalculator::CanBuy() const {
  return CurrentBalance() >= CalcNeedCoin() && !IsCompleted();
}

bool TownShopCalculator::IsCompleted() const {
  const int level = RoomLevel::Value;
  eng::LogLine("RoomLevel: " + std::to_string(level));
  return level >= ItemCount();
}

TownShopCalculator& TownShopCalculator::EnsureExists() {
  if (TownShopCalculator* live = Singleton.Get()) return *live;
  eng::GameObject& go = eng::GameObject::Create("TownShopCalculator");
  auto& calculator = go.AddComponent<TownShopCalculator>();
  // Registered here as well as in Awake: a scene build may defer Awake, and the game scene's
  // town button asks for prices in the same build.
  Singleton = &calculator;
  eng::DontDestroyOnLoad(go);
  return calculator;
}

void TownShopCalculator::Awake() {
  if (!eng::RegisterFirstWins(Singleton, *this)) return;
  eng::DontDestroyOnLoad(gameObject());
}

}  // namespace mischief
