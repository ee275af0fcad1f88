#include "game/minigames/dighole/DigHoleGameUI.h"

#include "engine/scene/Log.h"
#include "game/core/ItemRow.h"
#include "game/minigames/dighole/DigHoleGameManager.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/services/RewardIntegrator.h"

namespace mischief::dighole {

void DigHoleGameUI::Awake() {
  if (wired_) return;
  wired_ = true;
  if (eng::GameObject* root = buttonRoot.Get()) root->SetActive(false);
  if (eng::Button* next = nextBtn.Get()) {
    next->gameObject().SetActive(false);
    next->onClick.AddListener(
        [this] {
          if (DigHoleGameManager* g = game.Get()) g->NextPhase();
          if (eng::Button* b = nextBtn.Get()) b->gameObject().SetActive(false);
        },
        LifeToken());
  }
}

bool DigHoleGameUI::InPutPhase() const {
  const DigHoleGameManager* g = game.Get();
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
  for (const auto& ref : selectableElementList)
    if (ButtonElement* e = ref.Get()) eng::DestroyNow(e->gameObject());
  selectableElementList.clear();
  eng::GameObject* root = buttonRoot.Get();
  if (!root) {
    eng::LogLine("DigHole: no button root, no item buttons made");
    return;
  }
  const RemoteConfigDataStore* config = RemoteConfigDataStore::Instance();
  // Without a configuration store the built-in default (on) holds.
  const bool rewardOn = config ? config->MinigameReward.Value : true;
  const eng::Template& tmpl = btnPrefab ? btnPrefab : ButtonElement::DefaultTemplate();
  for (size_t i = 0; i < items.size(); ++i) {
    SelectableElement* item = items[i];
    if (!item) continue;
    eng::GameObject& copy = tmpl.Instantiate(&root->transform());
    ButtonElement* element = copy.GetComponent<ButtonElement>();
    if (!element) {
      eng::LogLine("DigHole: the button template has no ButtonElement");
      eng::DestroyNow(copy);
      continue;
    }
    copy.SetActive(true);
    if (eng::Image* picture = element->thumnail.Get()) {
      picture->sprite = item->thumnail;
      picture->color = item->thumnailColor;
    }
    // Only the last item may cost a video.
    const bool paid = i + 1 == items.size() && rewardOn;
    element->_adTapped = !paid;
    if (eng::GameObject* mark = element->adMark.Get()) mark->SetActive(paid);
    eng::Ref<ButtonElement> elementRef(element);
    eng::Ref<SelectableElement> itemRef(item);
    element->OnTouch.Where([](bool pressed) { return !pressed; })
        .Subscribe([this, elementRef, itemRef] {
          ButtonElement* e = elementRef.Get();
          if (!e || !itemRef || !InPutPhase()) return;
          if (e->_adTapped) {
            Choose(elementRef, itemRef);
            return;
          }
          auto grant = [this, elementRef, itemRef] {
            ButtonElement* paidFor = elementRef.Get();
            if (!paidFor) return;
            paidFor->_adTapped = true;
            if (eng::GameObject* mark = paidFor->adMark.Get()) mark->SetActive(false);
            Choose(elementRef, itemRef);
          };
          if (RewardIntegrator* rewards = RewardIntegrator::Instance()) {
            rewards->ShowReward(grant, *this);
          } else {
            eng::LogLine("DigHole: no reward service, paid item given");
            grant();
          }
        })
        .AddTo(*element);
    selectableElementList.emplace_back(element);
  }
  LayOutRow();
}

void DigHoleGameUI::Choose(const eng::Ref<ButtonElement>& element,
                           const eng::Ref<SelectableElement>& item) {
  ButtonElement* e = element.Get();
  if (!e || !item) return;
  OnItemSelected.OnNext(item);
  UncheckAll();
  if (eng::Image* tick = e->checkImage.Get()) tick->gameObject().SetActive(true);
}

void DigHoleGameUI::LayOutRow() {
  std::vector<ButtonElement*> row;
  for (const auto& ref : selectableElementList) row.push_back(ref.Get());
  ItemRow::LayOut(row, BUTTON_SPACING);
}

void DigHoleGameUI::HideBtnAnimation() {
  ItemRow::SlideAway(buttonRoot.Get(), HIDDEN_Y, HIDE_SECONDS, HIDE_DELAY);
}

}  // namespace mischief::dighole
