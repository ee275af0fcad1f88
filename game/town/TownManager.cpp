/*
 * Runs the town room from one stored number, RoomLevel, which counts the items obtained so far.
 * Start shows the matching items and decorations and wires the buttons. SetBuyBtnState turns the
 * calculator's answer into _currentState, and OnClickBuy acts on that state. Both ways of getting
 * an item raise the level first and then call ActivateNewRoomItem, which reveals the item and
 * refreshes the button.
 */
#include "game/town/TownManager.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/automation/EventLog.h"
#include "game/core/ProgressValues.h"
#include "game/core/Stores.h"
#include "game/core/TotalCoinObserver.h"
#include "game/services/HapticActiveManager.h"
#include "game/services/RewardIntegrator.h"
#include "game/town/TownShopCalculator.h"

namespace mischief {
namespace {

void SetShown(const eng::Ref<eng::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// A bought item grows into place from nothing, so the eye finds it.
void PopIn(eng::Transform& item) {
  // A running tween must end before the scale is read; a size caught in mid-growth would otherwise
  // become the item's resting size.
  eng::Tweens::Kill(item, true);
  const eng::Vec3 rest = item.localScale();
  item.SetLocalScale(rest * 0.01f);
  eng::Tweens::Scale(item, rest, 0.45f).SetEase(eng::Ease::OutBack);
}

}  // namespace

void TownManager::Start() {
  TownShopCalculator::EnsureExists();
  // The calculator gets the item count before the first SetBuyBtnState asks it whether the room is
  // complete.
  TownShopCalculator::SetItemCount(static_cast<int>(_townItems.size()));
  SetBuyBtnState();
  // The button follows the balance through this subscription. The callback holds a plain this, so
  // AddTo must tie it to the component's lifetime.
  if (TotalCoinObserver* coins = TotalCoinObserver::Singleton.Get())
    coins->Coin.Subscribe([this](int) { SetBuyBtnState(); }).AddTo(*this);
  eng::Ref<TownManager> self(this);
  if (_roomCloseBtn)
    _roomCloseBtn->onClick.AddListener(
        [self] {
          if (self) self->Close();
        },
        LifeToken());
  if (_buyBtn)
    _buyBtn->onClick.AddListener(
        [self] {
          if (self) self->OnClickBuy();
        },
        LifeToken());
  // Level n shows the first n items: at level 3, indexes 0 to 2 are active and the rest are
  // hidden.
  const int level = RoomLevel::Value;
  for (size_t i = 0; i < _townItems.size(); ++i)
    if (_townItems[i].Item) _townItems[i].Item->gameObject().SetActive(static_cast<int>(i) < level);
  for (const VisibleSet& v : _visibles) v.SetVisibleFromLevel(level);
}

void TownManager::SetBuyBtnState() {
  TownShopCalculator& calculator = TownShopCalculator::EnsureExists();
  if (calculator.CanBuy()) {
    _currentState = BtnState::CanBuy;
    if (_buyBtn) _buyBtn->interactable = true;
    if (_needCoinText) _needCoinText->text = std::to_string(calculator.CalcNeedCoin());
    SetShown(_rewardIcon, false);
    SetShown(_coinIcon, true);
    if (_buyBtnAnim) _buyBtnAnim->speed = 1.0f;
  } else if (calculator.IsCompleted()) {
    _currentState = BtnState::Completed;
    if (_buyBtn) _buyBtn->interactable = false;
    if (_needCoinText) _needCoinText->text = COMING_SOON;
    SetShown(_rewardIcon, false);
    SetShown(_coinIcon, true);
    // The animation is set to the start of its resting state and then stopped, so the disabled
    // button does not freeze in mid-pulse. The CanBuy branch sets the speed back to 1.
    if (_buyBtnAnim) {
      _buyBtnAnim->Play(BUY_ANIM_STATE, 0.0f);
      _buyBtnAnim->speed = 0.0f;
    }
  } else {
    _currentState = BtnState::FreeReward;
    if (_buyBtn) _buyBtn->interactable = true;
    if (_needCoinText) _needCoinText->text = FREE;
    SetShown(_rewardIcon, true);
    SetShown(_coinIcon, false);
  }
}

void TownManager::OnClickBuy() {
  switch (_currentState) {
    case BtnState::CanBuy: {
      TownShopCalculator& calculator = TownShopCalculator::EnsureExists();
      const int price = calculator.CalcNeedCoin();  // before the room level changes
      {
        // The item and its price in one write: a crash between them would give it for free.
        Stores::WriteGroup together;
        // The level goes up before the coins change, because the coin subscription runs
        // SetBuyBtnState, which should already see the new level.
        RoomLevel::Value = eng::SaturatingAdd(RoomLevel::Value, 1);
        if (TotalCoinObserver* coins = TotalCoinObserver::Singleton.Get())
          coins->Coin.SetValue(coins->Coin.Value() - price);
      }
      LogEvent("town_buy", {{"level", static_cast<int>(RoomLevel::Value)}, {"price", price}});
      ActivateNewRoomItem(RoomLevel::Value);
      break;
    }
    case BtnState::FreeReward: {
      RewardIntegrator* ads = RewardIntegrator::Instance();
      eng::Ref<TownManager> self(this);
      // The reward may arrive after the town is gone. The check comes first, so in that case
      // neither the level nor the log changes.
      auto grant = [self] {
        if (!self) return;
        RoomLevel::Value = eng::SaturatingAdd(RoomLevel::Value, 1);
        LogEvent("town_buy", {{"level", static_cast<int>(RoomLevel::Value)}, {"price", 0}});
        self->ActivateNewRoomItem(RoomLevel::Value);
      };
      if (ads)
        ads->ShowReward(grant, *this);
      else
        grant();  // no ad service in this scene: as when no video is ready
      break;
    }
    case BtnState::Completed:
      break;
  }
}

void TownManager::ActivateNewRoomItem(int level) {
  // Levels count from 1 and items from 0, so level 1 reveals _townItems[0].
  const int index = level - 1;
  // A stored level past the room's items (a room that shrank) has nothing to show.
  const bool known = index >= 0 && index < static_cast<int>(_townItems.size());
  if (known && _townItems[index].Item) {
    eng::Transform& item = *_townItems[index].Item;
    item.gameObject().SetActive(true);
    PopIn(item);
  }
  const int roomLevel = RoomLevel::Value;
  for (const VisibleSet& v : _visibles) v.SetVisibleFromLevel(roomLevel);
  if (known && _newItemEff) {
    const eng::Ref<eng::Transform>& point = _townItems[index].EffectPoint;
    // Without an effect point, the effect plays at the item itself.
    eng::Transform* at = point ? point.Get() : _townItems[index].Item.Get();
    if (at) _newItemEff->transform().SetPosition(at->position());
    _newItemEff->Play();
  }
  eng::Audio::Shared().Play("win", 0.6f);
  HapticActiveManager::Impact();
  // A free item changes no coins, so the coin subscription does not fire and the button must be
  // refreshed here.
  SetBuyBtnState();
}

void TownManager::Close() {
  world().LoadScene(_returnSceneName);
}

}  // namespace mischief
