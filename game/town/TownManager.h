#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/town/TownItemSet.h"

namespace mischief {

// The town scene's controller: the room's items in purchase order, the buy button (a price, a
// free item for a rewarded ad when the balance is short, or "Coming soon..." when all are
// bought), the decorations that follow the room level, and the way back to the game.
class TownManager final : public eng::Component {
 public:
  enum class BtnState : int32_t { CanBuy = 0, FreeReward = 1, Completed = 2 };

  static constexpr const char* COMING_SOON = "Coming soon...";
  static constexpr const char* FREE = "Free";
  // The buy button's attention animation: its resting state.
  static constexpr const char* BUY_ANIM_STATE = "Normal";

  eng::Ref<eng::Button> _roomCloseBtn;
  std::vector<TownItemSet> _townItems;
  eng::Ref<eng::Button> _buyBtn;
  eng::Ref<eng::GameObject> _coinIcon;
  eng::Ref<eng::GameObject> _rewardIcon;
  eng::Ref<eng::Animator> _buyBtnAnim;
  eng::Ref<eng::Text> _needCoinText;
  eng::Ref<eng::Text> _roomTotalCoin;
  std::vector<VisibleSet> _visibles;
  eng::Ref<eng::ParticleSystem> _newItemEff;
  std::string _returnSceneName = "GameScene";
  bool _forDebugRoomLevelReset = false;  // not used
  BtnState _currentState = BtnState::CanBuy;

  void SetBuyBtnState();
  // Shows the item that takes the room to `level` (1 = the first item) with its effect.
  void ActivateNewRoomItem(int level);
  void Close();
  // What a click on the buy button does.
  void OnClickBuy();

 protected:
  void Start() override;
};

}  // namespace mischief
