/*
 * Builds and handles the button rows of item bars. AddButton makes one button per call, LayOut
 * centres the finished set, UncheckAll clears the ticks and SlideAway retires the row. No state is
 * kept here: the caller holds the buttons and must run LayOut again if the set changes, since
 * positions come from the widths at the time of the call.
 */
#include "game/core/ItemRow.h"

#include "engine/scene/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace mischief::ItemRow {

std::string ButtonName(const SelectableElement& item) {
  return "ItemButton/" + item.gameObject().name;
}

ButtonElement* AddButton(eng::GameObject& root, const eng::Template& buttonTemplate,
                         const SelectableElement& item, const std::string& owner) {
  const eng::Template& tmpl = buttonTemplate ? buttonTemplate : ButtonElement::DefaultTemplate();
  eng::GameObject& copy = tmpl.Instantiate(&root.transform());
  ButtonElement* element = copy.GetComponent<ButtonElement>();
  if (!element) {
    eng::LogLine(owner + ": the button template " + tmpl.path() + " has no ButtonElement");
    // The copy is already under root, so it has to go before returning or it would stay in the
    // row.
    eng::DestroyNow(copy);
    return nullptr;
  }
  copy.name = ButtonName(item);
  copy.SetActive(true);
  if (eng::Image* picture = element->thumnail.Get()) {
    picture->sprite = item.thumnail;
    picture->color = item.thumnailColor;
  }
  return element;
}

void LayOut(const std::vector<ButtonElement*>& buttons, float spacing) {
  std::vector<eng::RectTransform*> rects;
  float width = 0.0f;
  for (ButtonElement* e : buttons)
    if (auto* rect = e ? e->gameObject().GetComponent<eng::RectTransform>() : nullptr) {
      rects.push_back(rect);
      width += rect->sizeDelta.x;
    }
  // Also keeps size() - 1 below from wrapping around on an empty list.
  if (rects.empty()) return;
  // Gaps lie only between buttons. Widths 100, 200 and 100 with spacing 20 give 440, so x starts
  // at -220 and the centres land at -170, 0 and 170.
  width += spacing * static_cast<float>(rects.size() - 1);
  float x = -width / 2.0f;
  for (eng::RectTransform* rect : rects) {
    rect->anchorMin = rect->anchorMax = eng::Vec2(0.5f);
    rect->pivot = eng::Vec2(0.5f);
    rect->anchoredPosition = eng::Vec2(x + rect->sizeDelta.x / 2.0f, 0.0f);
    x += rect->sizeDelta.x + spacing;
  }
}

void UncheckAll(const std::vector<eng::Ref<ButtonElement>>& buttons) {
  for (const auto& ref : buttons)
    if (ButtonElement* e = ref.Get())
      if (eng::Image* tick = e->checkImage.Get()) tick->gameObject().SetActive(false);
}

void SlideAway(eng::GameObject* root, float hiddenY, float seconds, float delay) {
  auto* rect = root ? root->GetComponent<eng::RectTransform>() : nullptr;
  if (!rect) return;
  // A row on its way out takes no more taps: hidden, it would sit under the banner.
  auto& group = root->GetOrAddComponent<eng::CanvasGroup>();
  group.interactable = false;
  group.blocksRaycasts = false;
  // The tween runs on after this call, so its lambdas hold a Ref and test it instead of using the
  // raw pointer.
  eng::Ref<eng::RectTransform> ref(rect);
  eng::Tween::To([ref] { return ref ? ref->anchoredPosition.y : 0.0f; },
                 [ref](float y) {
                   if (ref) ref->anchoredPosition.y = y;
                 },
                 hiddenY, seconds)
      .SetDelay(delay)
      .SetLink(*rect);
}

}  // namespace mischief::ItemRow
