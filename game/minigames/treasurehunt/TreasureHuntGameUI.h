#pragma once
#include <vector>

#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "game/core/ButtonElement.h"
#include "game/core/SelectableElement.h"
#include "game/minigames/treasurehunt/TreasureItem.h"

namespace mischief::treasurehunt {

// The item bar: a faint, half-size picture of each thing to find, lit up as it is found (the
// buttons take no touches), and the reward button that swaps in another character.
class TreasureHuntGameUI : public eng::Component {
 public:
  static constexpr float FAINT = 0.3f;  // a picture's opacity until found
  static constexpr float SMALL = 0.5f;  // and its scale
  static constexpr float SPACING = 30.0f;

  eng::Template btnPrefab;  // the game's item button when left empty
  std::vector<eng::Ref<ButtonElement>> selectableElementList;
  eng::Subject<eng::Ref<SelectableElement>> OnItemSelected;  // not fed here
  eng::Ref<eng::GameObject> buttonRoot;
  eng::Ref<ButtonElement> rewaredButton;

  // Rebuilds the bar for `items` in order, linking each item to its button.
  void SetButton(const std::vector<eng::Ref<TreasureItem>>& items, bool isStay = true);
  void ClearListBtn();
  void Show();
  void Hide();
  void ShowRewarded();
  void HideRewarded();
  void UncheckAll();
};

}  // namespace mischief::treasurehunt
