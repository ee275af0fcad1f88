#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SaturatingInt.h"

namespace mischief {

// Prices of the town's room items. One calculator lives for the whole run: the game scene's
// town button asks it for the next price before the town is ever opened, so it is made by the
// first scene that needs it (EnsureExists) and survives scene loads. A later duplicate destroys
// its own object.
class TownShopCalculator final : public eng::Component {
 public:
  static inline eng::Ref<TownShopCalculator> Singleton;
  static constexpr const char* ITEM_COUNT_KEY = "town_item_count";
  // Until the town has been opened once the item count is unknown; this keeps the room from
  // counting as complete before the first visit.
  static constexpr int DEFAULT_ITEM_COUNT = 99;

  int CoinRate = 100;
  bool ForDebug = false;  // every item costs 1

  // The number of town items, as the town stored it on its last start.
  static int ItemCount();
  static void SetItemCount(int count);

  // The price of the next item.
  int CalcNeedCoin() const;
  // The price of the item that takes the room to `level`.
  int CalcNeedCoin(int level) const { return eng::SaturatingMul(level, CoinRate); }
  // The balance covers the next item and some item is left to buy.
  bool CanBuy() const;
  // Logs the room level (a diagnostic line), then whether every item is bought.
  bool IsCompleted() const;

  // The live calculator, made (surviving scene loads) when there is none yet.
  static TownShopCalculator& EnsureExists();

 protected:
  void Awake() override;
};

// The live coin balance of the scene, or the stored one when the scene has no observer.
int CurrentBalance();

}  // namespace mischief
