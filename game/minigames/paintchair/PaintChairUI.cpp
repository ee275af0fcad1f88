/*
 * Runs the colour choice along one path: a tap reaches Select, which publishes the button's colour
 * on OnColorSelected, moves the tick and plays a click. Tick alone writes checked_, and Show reads
 * it back to restore the mark after the bar was hidden. Awake wires the buttons, so the list and
 * adElement must be filled before it runs.
 */
#include "game/minigames/paintchair/PaintChairUI.h"

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "game/core/RewardButton.h"

namespace mischief::paintchair {

void PaintChairUI::Awake() {
  for (const auto& ref : selectableElementList) {
    PaintColorButtonElement* e = ref.Get();
    if (!e) continue;
    // The handler holds a Ref and tests it at the tap, so a button that is gone is skipped.
    eng::Ref<PaintColorButtonElement> element(e);
    e->ButtonClick
        .Subscribe([this, element](bool) {
          if (element) Select(*element);
        })
        .AddTo(*this);
  }
  if (PaintColorButtonElement* paid = adElement.Get()) {
    if (!adMark) adMark = paid->adMark;
    RewardButton::Attach(*paid, RewardButton::Mode::PaidChoice, *this, [this] {
      isAdShown = true;
      if (adElement) Select(*adElement);
    });
  }
  Hide();
}

void PaintChairUI::Start() {
  if (adElement) adElement->gameObject().SetActive(RewardButton::RewardsOn());
}

void PaintChairUI::Show() {
  if (buttonRoot) buttonRoot->SetActive(true);
  if (progressSlider) progressSlider->gameObject().SetActive(true);
  // A button that comes into view pops in afresh with its tick hidden: the chosen one keeps it.
  Tick(checked_.Get());
}

void PaintChairUI::Hide() {
  if (buttonRoot) buttonRoot->SetActive(false);
  if (progressSlider) progressSlider->gameObject().SetActive(false);
}

void PaintChairUI::SetProgress(float progress) {
  const float p = std::clamp(progress, 0.0f, 1.0f);
  // The cast drops the fraction: 0.999 shows 99%, and 100% appears only at a full 1.
  if (progressText) progressText->text = std::to_string(static_cast<int>(100.0f * p)) + "%";
  if (progressSlider) progressSlider->SetValue(p);
}

void PaintChairUI::SetColor(const std::vector<eng::Color>& colors) {
  for (size_t i = 0; i < selectableElementList.size(); ++i)
    if (PaintColorButtonElement* e = selectableElementList[i].Get(); e && i < colors.size())
      e->SetColor(colors[i]);
  // Goes through Tick and not Select, so the first colour is marked but not published. With three
  // colours for four buttons, the fourth keeps its old colour.
  Tick(selectableElementList.empty() ? nullptr : selectableElementList.front().Get());
}

void PaintChairUI::Tick(PaintColorButtonElement* element) {
  for (const auto& e : selectableElementList)
    if (e) e->SetChecked(false);
  if (adElement) adElement->SetChecked(false);
  checked_ = eng::Ref<PaintColorButtonElement>(element);
  if (element) element->SetChecked(true);
}

void PaintChairUI::Select(PaintColorButtonElement& element) {
  OnColorSelected.OnNext(element.color);
  Tick(&element);
  eng::Audio::Shared().Play("click");
}

}  // namespace mischief::paintchair
