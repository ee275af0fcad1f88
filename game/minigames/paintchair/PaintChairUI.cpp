#include "game/minigames/paintchair/PaintChairUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/scene/Log.h"
#include "game/services/RemoteConfigDataStore.h"
#include "game/services/RewardIntegrator.h"

namespace mischief::paintchair {

void PaintChairUI::Awake() {
  const auto life = LifeToken();
  for (const auto& ref : selectableElementList) {
    PaintColorButtonElement* e = ref.Get();
    if (!e || !e->button) continue;
    eng::Ref<PaintColorButtonElement> element(e);
    e->button->onClick.AddListener(
        [this, element] {
          if (element) Select(*element);
        },
        life);
  }
  if (adElement && adElement->button)
    adElement->button->onClick.AddListener([this] { OnPaidClick(); }, life);
  Hide();
}

void PaintChairUI::Start() {
  const RemoteConfigDataStore* config = RemoteConfigDataStore::Instance();
  const bool rewardOn = config ? config->MinigameReward.Value : true;
  if (adElement) adElement->gameObject().SetActive(rewardOn);
}

void PaintChairUI::Show() {
  if (buttonRoot) buttonRoot->SetActive(true);
  if (progressSlider) progressSlider->gameObject().SetActive(true);
}

void PaintChairUI::Hide() {
  if (buttonRoot) buttonRoot->SetActive(false);
  if (progressSlider) progressSlider->gameObject().SetActive(false);
}

void PaintChairUI::SetProgress(float progress) {
  const float p = std::clamp(progress, 0.0f, 1.0f);
  if (progressText) progressText->text = std::to_string(static_cast<int>(100.0f * p)) + "%";
  if (progressSlider) progressSlider->SetValue(p);
}

void PaintChairUI::SetColor(const std::vector<eng::Color>& colors) {
  for (size_t i = 0; i < selectableElementList.size(); ++i) {
    PaintColorButtonElement* e = selectableElementList[i].Get();
    if (!e) continue;
    if (i < colors.size()) e->SetColor(colors[i]);
    e->SetChecked(i == 0);
  }
  if (adElement) adElement->SetChecked(false);
}

void PaintChairUI::UncheckAll() {
  for (const auto& e : selectableElementList)
    if (e) e->SetChecked(false);
  if (adElement) adElement->SetChecked(false);
}

void PaintChairUI::Select(PaintColorButtonElement& element) {
  OnColorSelected.OnNext(element.color);
  UncheckAll();
  element.SetChecked(true);
  eng::Audio::Shared().Play("click");
}

void PaintChairUI::OnPaidClick() {
  if (!adElement) return;
  if (isAdShown) {
    Select(*adElement);
    return;
  }
  eng::Ref<PaintChairUI> self(this);
  auto grant = [self] {
    PaintChairUI* ui = self.Get();
    if (!ui || !ui->adElement) return;
    ui->isAdShown = true;
    if (ui->adMark) ui->adMark->SetActive(false);
    ui->Select(*ui->adElement);
  };
  if (RewardIntegrator* rewards = RewardIntegrator::Instance()) {
    rewards->ShowReward(grant, *this);
  } else {
    eng::LogLine("PaintChair: no reward service, the paid colour is given");
    grant();
  }
}

}  // namespace mischief::paintchair
