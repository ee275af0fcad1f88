/*
 * Turns the manager's item prototypes into a row of buttons and carries the taps back. SetButton
 * builds the row, with InPutPhase as each button's gate, and an accepted tap reaches Choose, which
 * publishes the prototype and moves the tick. Next bypasses the subject and calls NextPhase
 * directly. The row and Next are shown separately, by Show and ShowNextBtn, while Hide puts both
 * away.
 */
#include "game/minigames/dighole/DigHoleGameUI.h"

#include "engine/scene/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ItemRow.h"
#include "game/core/RewardButton.h"
#include "game/core/UiKit.h"
#include "game/minigames/dighole/DigHoleGameManager.h"

namespace mischief::dighole {

void DigHoleGameUI::Awake() {
  // A second pass would add another listener, so one press would call NextPhase twice, and it
  // would hide a row already on show.
  if (wired_) return;
  wired_ = true;
  if (eng::GameObject* root = buttonRoot.Get()) root->SetActive(false);
  if (eng::Button* next = nextBtn.Get()) {
    next->gameObject().SetActive(false);
    next->onClick.AddListener(
        [this] {
          if (DigHoleGameManager* g = game.Get()) g->NextPhase();
          // Hidden after the phase has moved on, so the same button cannot be pressed again.
          if (eng::Button* b = nextBtn.Get()) b->gameObject().SetActive(false);
        },
        LifeToken());
  }
}

bool DigHoleGameUI::InPutPhase() const {
  const DigHoleGameManager* g = game.Get();
  // Without a manager the answer is no, and choices are refused.
  return g && g->gamephase == DigHoleGameManager::GamePhase::Put;
}

void DigHoleGameUI::Show() {
  if (eng::GameObject* root = buttonRoot.Get()) root->SetActive(true);
}

void DigHoleGameUI::Hide() {
  if (eng::GameObject* root = buttonRoot.Get()) root->SetActive(false);
  if (eng::Button* next = nextBtn.Get()) next->gameObject().SetActive(false);
}

void DigHoleGameUI::ShowNextBtn() {
  if (eng::Button* next = nextBtn.Get()) next->gameObject().SetActive(true);
}

void DigHoleGameUI::UncheckAll() {
  ItemRow::UncheckAll(selectableElementList);
}

void DigHoleGameUI::SetButton(const std::vector<SelectableElement*>& items) {
  // Removed at once, so old buttons do not share the root with the new ones being laid out.
  for (const auto& ref : selectableElementList)
    if (ButtonElement* e = ref.Get()) eng::DestroyNow(e->gameObject());
  selectableElementList.clear();
  eng::GameObject* root = buttonRoot.Get();
  if (!root) {
    eng::LogLine("DigHole: no button root, no item buttons made");
    return;
  }
  // A null item or a failed button is skipped and leaves no gap in the row. The paid place goes by
  // item index: with four items it is index 3.
  for (size_t i = 0; i < items.size(); ++i) {
    SelectableElement* item = items[i];
    if (!item) continue;
    ButtonElement* element = ItemRow::AddButton(*root, btnPrefab, *item, "DigHole");
    if (!element) continue;
    // Only the last item may cost a video; choices count only in the put phase.
    const bool paid = i + 1 == items.size() && RewardButton::RewardsOn();
    // The callback can run long after this loop, so it holds references that read null once the
    // button or the prototype is gone, and Choose then stops.
    eng::Ref<ButtonElement> elementRef(element);
    eng::Ref<SelectableElement> itemRef(item);
    RewardButton::Attach(
        *element, RewardButton::Mode::PaidChoice, *this,
        [this, elementRef, itemRef] { Choose(elementRef, itemRef); }, paid)
        .canAsk = [this] { return InPutPhase(); };
    selectableElementList.emplace_back(element);
  }
  LayOutRow();
}

void DigHoleGameUI::Choose(const eng::Ref<ButtonElement>& element,
                           const eng::Ref<SelectableElement>& item) {
  ButtonElement* e = element.Get();
  if (!e || !item) return;
  OnItemSelected.OnNext(item);
  // All ticks are cleared before this one is set, which leaves only the latest choice marked; the
  // other way round would clear it too.
  UncheckAll();
  if (eng::Image* tick = e->checkImage.Get()) tick->gameObject().SetActive(true);
}

void DigHoleGameUI::LayOutRow() {
  std::vector<ButtonElement*> row;
  for (const auto& ref : selectableElementList) row.push_back(ref.Get());
  ItemRow::LayOut(row, BUTTON_SPACING);
}

void DigHoleGameUI::HideBtnAnimation() {
  // The 0.2 s delay and 0.7 s slide end at 0.9 s, just before the leaves appear 1 s into the
  // burying.
  ItemRow::SlideAway(buttonRoot.Get(), HIDDEN_Y, HIDE_SECONDS, HIDE_DELAY);
}

DigHoleGameUI& DigHoleGameUI::Create(eng::Transform& root) {
  eng::GameObject& canvasGo = eng::GameObject::Create("DigHoleUI", &root);
  auto& canvas = canvasGo.AddComponent<eng::Canvas>();
  canvas.sortOrder = 10;
  canvas.SetAdaptive();
  eng::GameObject& row = eng::CreateUiObject("ItemButtons", canvasGo);
  // Just above the bottom of the safe area, which already leaves out the banner's slot.
  UiKit::Place(row, eng::Vec2(0.5f, 0.0f), eng::Vec2(0.0f, 40.0f),
               eng::Vec2(1000.0f, ButtonElement::DEFAULT_SIZE), eng::Vec2(0.5f, 0.0f));
  eng::Button& next = UiKit::CreateButton("NextButton", canvasGo, "NEXT", UiKit::BUTTON_GREEN);
  UiKit::Place(next.gameObject(), eng::Vec2(0.5f, 0.0f), eng::Vec2(0.0f, 420.0f),
               eng::Vec2(460.0f, 150.0f), eng::Vec2(0.5f, 0.0f));
  auto& ui = canvasGo.AddComponent<DigHoleGameUI>();
  ui.buttonRoot = &row;
  ui.nextBtn = &next;
  return ui;
}

}  // namespace mischief::dighole
