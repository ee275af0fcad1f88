/*
 * Forwards the slider's value changes to OnSlider subscribers and colours the handle to show right
 * or wrong. SetVal goes through the slider itself, and an unset reference simply skips its part of
 * the work.
 */
#include "game/toolkit/MySlider.h"

namespace mischief {

void MySlider::Awake() {
  slider = eng::Ref<eng::Slider>(gameObject().GetComponent<eng::Slider>());
  if (slider)
    slider->onValueChanged.AddListener([this](float v) { OnSlider.OnNext(v); }, LifeToken());
}

void MySlider::SetVal(float value) {
  if (slider) slider->SetValue(value);
}

void MySlider::UpdateStatus(bool isRight) {
  if (rightSprite) rightSprite->SetActive(isRight);
  if (wrongSprite) wrongSprite->SetActive(!isRight);
  SetHandleColor(isRight ? RIGHT_COLOR : WRONG_COLOR);
}

void MySlider::SetHandleColor(const eng::Color& c) {
  if (handle) handle->color = c;
}

}  // namespace mischief
