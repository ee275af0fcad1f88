/*
 * Builds and shows the row of pictures for the things still to find, and toggles the reward
 * button. SetButton replaces the whole row, so it can be called again when another character is
 * swapped in. The row and the reward button are shown and hidden separately.
 */
#include "game/minigames/treasurehunt/TreasureHuntGameUI.h"

#include "engine/ui/Button.h"
#include "game/core/ItemRow.h"

namespace mischief::treasurehunt {

void TreasureHuntGameUI::ClearListBtn() {
  for (const auto& e : selectableElementList)
    if (e) eng::DestroyNow(e->gameObject());
  selectableElementList.clear();
}

void TreasureHuntGameUI::SetButton(const std::vector<eng::Ref<TreasureItem>>& items, bool) {
  // Cleared before the root is checked, so without a root the old buttons are still removed.
  ClearListBtn();
  eng::GameObject* root = buttonRoot.Get();
  if (!root) return;
  std::vector<ButtonElement*> row;
  for (const auto& ref : items) {
    TreasureItem* item = ref.Get();
    if (!item) continue;
    ButtonElement* e = ItemRow::AddButton(*root, btnPrefab, *item, "TreasureHunt bar");
    if (!e) continue;
    // Ties the item to its own picture; a rebuilt row needs this link renewed because the old
    // button is gone.
    item->theBtn = e;
    if (eng::Image* picture = e->thumnail.Get()) {
      picture->color = eng::Color(1.0f, 1.0f, 1.0f, FAINT);
      picture->transform().SetLocalScale(eng::Vec3(SMALL));
    }
    if (e->adMark) e->adMark->SetActive(false);
    if (e->checkImage) e->checkImage->gameObject().SetActive(false);
    // A picture, not a button: touches go through to the game.
    if (auto* card = e->gameObject().GetComponent<eng::Image>()) card->raycastTarget = false;
    selectableElementList.emplace_back(e);
    row.push_back(e);
  }
  // Only buttons that were made are laid out, so a skipped item leaves no gap.
  ItemRow::LayOut(row, SPACING);
}

void TreasureHuntGameUI::Show() {
  if (buttonRoot) buttonRoot->SetActive(true);
}
void TreasureHuntGameUI::Hide() {
  if (buttonRoot) buttonRoot->SetActive(false);
}
void TreasureHuntGameUI::ShowRewarded() {
  if (rewaredButton) rewaredButton->gameObject().SetActive(true);
}
void TreasureHuntGameUI::HideRewarded() {
  if (rewaredButton) rewaredButton->gameObject().SetActive(false);
}
void TreasureHuntGameUI::UncheckAll() {
  ItemRow::UncheckAll(selectableElementList);
}

}  // namespace mischief::treasurehunt
