#include "game/minigames/dighole/DigHoleGameUI.h"

#include "engine/scene/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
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
  for (const auto& ref : selectableElementList)
    if (ButtonElement* e = ref.Get())
      if (eng::Image* tick = e->checkImage.Get()) tick->gameObject().SetActive(false);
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
  std::vector<eng::RectTransform*> rects;
  float width = 0.0f;
  for (const auto& ref : selectableElementList)
    if (ButtonElement* e = ref.Get())
      if (auto* rect = e->gameObject().GetComponent<eng::RectTransform>()) {
        rects.push_back(rect);
        width += rect->sizeDelta.x;
      }
  if (rects.empty()) return;
  width += BUTTON_SPACING * static_cast<float>(rects.size() - 1);
  float x = -width / 2.0f;
  for (eng::RectTransform* rect : rects) {
    rect->anchorMin = rect->anchorMax = eng::Vec2(0.5f);
    rect->pivot = eng::Vec2(0.5f);
    rect->anchoredPosition = eng::Vec2(x + rect->sizeDelta.x / 2.0f, 0.0f);
    x += rect->sizeDelta.x + BUTTON_SPACING;
  }
}

void DigHoleGameUI::HideBtnAnimation() {
  eng::GameObject* root = buttonRoot.Get();
  auto* rect = root ? root->GetComponent<eng::RectTransform>() : nullptr;
  if (!rect) return;
  eng::Ref<eng::RectTransform> ref(rect);
  eng::Tween::To([ref] { return ref ? ref->anchoredPosition.y : 0.0f; },
                 [ref](float y) {
                   if (ref) ref->anchoredPosition.y = y;
                 },
                 HIDDEN_Y, HIDE_SECONDS)
      .SetDelay(HIDE_DELAY)
      .SetLink(*rect);
}

}  // namespace mischief::dighole
