/*
 * Joins one bar on the screen to a group of face shapes. Start makes the bar and listens to it,
 * each move is kept in currentVal, and UpdateFacial turns that value into weights. SetUpValue has
 * to come before Start, which copies the default and judges it at once.
 */
#include "game/minigames/makeexpression/ExpressionSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/minigames/makeexpression/MakeExpressionUI.h"

namespace mischief::makeexpression {

void ExpressionSlider::SetUpValue(float defaultValue, float rightValue) {
  defaultVal = defaultValue;
  rightVal = rightValue;
}

void ExpressionSlider::Start() {
  currentVal = defaultVal;
  MakeExpressionUI* ui = MakeExpressionUI::Instance();
  if (!ui) return;
  MySlider& bar = shortSliderBar ? ui->CreateShortSliderBar() : ui->CreateSliderBar();
  sliderBar = eng::Ref<MySlider>(&bar);
  ui->PlaceAt(bar, transform().position());
  // The callback holds this, so the subscription is tied to the component's life.
  bar.OnSlider.Subscribe([this](float v) { UpdateSliderValue(v); }).AddTo(*this);
  bar.SetVal(currentVal);
  bar.UpdateStatus(IsRight());
}

void ExpressionSlider::UpdateSliderValue(float val) {
  currentVal = val;
  if (sliderBar) sliderBar->UpdateStatus(IsRight());
}

void ExpressionSlider::Hide() {
  if (sliderBar) sliderBar->gameObject().SetActive(false);
}

void ExpressionSlider::UpdateFacial(eng::MeshRenderer& face) const {
  // At 0.75 the upper shapes get 50 and the lower 0; at 0.5 both get 0. Writing both groups clears
  // the one just left.
  const float u = std::clamp((currentVal - 0.5f) * 2.0f, 0.0f, 1.0f);
  const float l = std::clamp((0.5f - currentVal) * 2.0f, 0.0f, 1.0f);
  for (int k : UpperKeys) face.SetBlendShapeWeight(k, u * 100.0f);
  for (int k : LowerKeys) face.SetBlendShapeWeight(k, l * 100.0f);
}

}  // namespace mischief::makeexpression
