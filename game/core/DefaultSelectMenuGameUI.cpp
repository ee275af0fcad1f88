/*
 * Builds a menu of item buttons and turns a click into a published choice. SetButton or
 * SetButtonHideWhenClick makes one button per item, and Subscribe hands each to RewardButton,
 * whose callback leads to Choose. Choose updates the ticks and visibility first and then publishes
 * the item on OnItemSelected. The buttons made last are kept in selectableElementList, which is
 * what UncheckAll works on. Create assembles the whole menu and holds back Awake until the next
 * button is assigned.
 */
#include "game/core/DefaultSelectMenuGameUI.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ItemRow.h"
#include "game/core/RewardButton.h"
#include "game/core/UiKit.h"

namespace mischief {

void DefaultSelectMenuGameUI::Awake() {
  // Guards against a second listener, which would publish each next click twice. The flag is set
  // even when nextBtn is empty, so a button assigned after Awake is neither hidden nor wired here.
  if (wired_) return;
  wired_ = true;
  if (eng::Button* next = nextBtn.Get()) {
    next->gameObject().SetActive(false);
    // The life token ties the listener to this menu, whose address the lambda captures.
    next->onClick.AddListener([this] { NextBtnClick.OnNext(true); }, LifeToken());
  }
}

bool DefaultSelectMenuGameUI::NeedsReward(const SelectableElement& item) {
  return item.isRewardedAds && RewardButton::RewardsOn();
}

// Returns null when there is no root or the row helper makes no button; callers skip that item and
// go on. Only buttons really made enter the list.
ButtonElement* DefaultSelectMenuGameUI::AddButton(SelectableElement& item) {
  eng::GameObject* root = buttonRoot.Get();
  if (!root) {
    eng::LogLine("Item menu: no button root, no buttons made");
    return nullptr;
  }
  ButtonElement* element = ItemRow::AddButton(*root, btnPrefab, item, "Item menu");
  if (!element) return nullptr;
  selectableElementList.emplace_back(element);
  return element;
}

void DefaultSelectMenuGameUI::SetButton(const std::vector<SelectableElement*>& elements,
                                        bool isStay) {
  selectableElementList.clear();
  std::vector<ButtonElement*> row;
  for (SelectableElement* item : elements) {
    if (!item) continue;
    if (ButtonElement* element = AddButton(*item)) {
      Subscribe(*element, *item, isStay, false);
      row.push_back(element);
    }
  }
  // The row is laid out once all buttons exist, so skipped items are not part of it.
  LayOutRow(row);
}

void DefaultSelectMenuGameUI::SetButtonHideWhenClick(
    const std::vector<SelectableElement*>& elements, const eng::Camera& cam) {
  selectableElementList.clear();
  eng::GameObject* root = buttonRoot.Get();
  auto* rootRect = root ? root->GetComponent<eng::RectTransform>() : nullptr;
  for (SelectableElement* item : elements) {
    if (!item) continue;
    ButtonElement* element = AddButton(*item);
    if (!element) continue;
    if (auto* rect = element->gameObject().GetComponent<eng::RectTransform>(); rect && rootRect) {
      // The position is worked out once, here: a button does not follow its item or the camera if
      // they move later.
      const eng::Vec3 screen = cam.WorldToScreenPoint(item->transform().position());
      // Setting both anchors to the same point stops the button from stretching with the root and
      // makes anchoredPosition an offset from the root's pivot.
      rect->anchorMin = rect->anchorMax = rootRect->pivot;
      rect->anchoredPosition = rootRect->ScreenToLocal(eng::Vec2(screen.x, screen.y));
    }
    // With hideButton true, Choose never looks at isStay, so the value passed for it has no
    // effect.
    Subscribe(*element, *item, true, true);
  }
}

void DefaultSelectMenuGameUI::LayOutRow(const std::vector<ButtonElement*>& row) {
  ItemRow::LayOut(row, BUTTON_SPACING);
}

void DefaultSelectMenuGameUI::Subscribe(ButtonElement& element, SelectableElement& item,
                                        bool isStay, bool hideButton) {
  // The callback may run much later, for instance after a video, so it holds Refs that can be
  // tested instead of raw pointers. The item is tested in the callback and the button in Choose.
  eng::Ref<ButtonElement> elementRef(&element);
  eng::Ref<SelectableElement> itemRef(&item);
  RewardButton::Attach(
      element, RewardButton::Mode::PaidChoice, *this,
      [this, elementRef, itemRef, isStay, hideButton] {
        if (itemRef) Choose(elementRef, itemRef, isStay, hideButton);
      },
      NeedsReward(item));
}

// Three outcomes: hideButton removes just the chosen button, otherwise isStay false hides the
// whole row, and isStay true leaves it open with the tick moved. If the button is gone, nothing is
// published.
void DefaultSelectMenuGameUI::Choose(const eng::Ref<ButtonElement>& element,
                                     const eng::Ref<SelectableElement>& item, bool isStay,
                                     bool hideButton) {
  ButtonElement* e = element.Get();
  if (!e) return;
  // Old ticks are cleared before the new one is set; the other way round would erase the new tick
  // too. In hide mode earlier choices keep theirs, as their buttons are already hidden.
  if (!hideButton) UncheckAll();
  if (eng::Image* tick = e->checkImage.Get()) tick->gameObject().SetActive(true);
  if (hideButton)
    e->gameObject().SetActive(false);
  else if (!isStay)
    Hide();
  // Published last, so listeners find the menu in its final state and a Show called from one is
  // not undone by the Hide above.
  OnItemSelected.OnNext(item);
}

// Hides only the button row. The next button built by BuildButtons sits beside the row on the
// canvas, so it stays as it was and is controlled through ShowNextBtn.
void DefaultSelectMenuGameUI::Hide() {
  if (eng::GameObject* root = buttonRoot.Get()) root->SetActive(false);
}

void DefaultSelectMenuGameUI::Show() {
  if (eng::GameObject* root = buttonRoot.Get()) root->SetActive(true);
}

void DefaultSelectMenuGameUI::ShowNextBtn(bool isShow) {
  if (eng::Button* next = nextBtn.Get()) next->gameObject().SetActive(isShow);
}

void DefaultSelectMenuGameUI::UncheckAll() {
  ItemRow::UncheckAll(selectableElementList);
}

void DefaultSelectMenuGameUI::HideBtnAnimation() {
  ItemRow::SlideAway(buttonRoot.Get(), HIDDEN_Y, HIDE_SECONDS, HIDE_DELAY);
}

eng::GameObject& DefaultSelectMenuGameUI::CreateMenuCanvas(eng::GameObject& parent, int sortOrder) {
  eng::GameObject& canvasGo = eng::GameObject::Create("ItemMenu", &parent.transform());
  auto& canvas = canvasGo.AddComponent<eng::Canvas>();
  canvas.sortOrder = sortOrder;
  canvas.SetAdaptive();
  return canvasGo;
}

void DefaultSelectMenuGameUI::BuildButtons(eng::GameObject& canvasGo, bool withNextButton) {
  eng::GameObject& row = eng::CreateUiObject("ItemMenuButtons", canvasGo);
  // Just above the bottom of the safe area, which already leaves out the banner's slot.
  UiKit::Place(row, eng::Vec2(0.5f, 0.0f), eng::Vec2(0.0f, 40.0f),
               eng::Vec2(1000.0f, ButtonElement::DEFAULT_SIZE), eng::Vec2(0.5f, 0.0f));
  buttonRoot = &row;
  if (withNextButton) {
    // Parented to the canvas and not to the row, so that hiding or sliding the row leaves it in
    // place.
    eng::Button& next = UiKit::CreateButton("ItemMenuNext", canvasGo, "NEXT", UiKit::BUTTON_GREEN);
    UiKit::Place(next.gameObject(), eng::Vec2(0.5f, 0.0f), eng::Vec2(0.0f, 440.0f),
                 eng::Vec2(460.0f, 150.0f), eng::Vec2(0.5f, 0.0f));
    nextBtn = &next;
  }
}

DefaultSelectMenuGameUI& DefaultSelectMenuGameUI::Create(eng::GameObject& parent,
                                                         bool withNextButton, int sortOrder) {
  // Awake reads nextBtn, which BuildButtons sets only after the component is added. Without the
  // deferral Awake could run too early, leaving the next button visible and its clicks unheard.
  eng::World::DeferAwake defer(eng::World::Current());
  eng::GameObject& canvasGo = CreateMenuCanvas(parent, sortOrder);
  auto& menu = canvasGo.AddComponent<DefaultSelectMenuGameUI>();
  menu.BuildButtons(canvasGo, withNextButton);
  return menu;
}

}  // namespace mischief
