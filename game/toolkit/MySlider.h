#pragma once
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace mischief {

// A UI slider that streams its value and can show whether the value is right or wrong.
class MySlider : public eng::Component {
 public:
  static constexpr eng::Color RIGHT_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr eng::Color WRONG_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

  eng::Subject<float> OnSlider;  // every change of the slider's value
  eng::Ref<eng::Slider> slider;  // own, taken when created
  eng::Ref<eng::RectTransform> rect;
  eng::Ref<eng::Image> handle;
  eng::Ref<eng::GameObject> rightSprite;
  eng::Ref<eng::GameObject> wrongSprite;

  void SetVal(float value);
  void UpdateStatus(bool isRight);
  void SetHandleColor(const eng::Color& c);

 protected:
  void Awake() override;
};

}  // namespace mischief
