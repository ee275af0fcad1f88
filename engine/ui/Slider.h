#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class RectTransform;

// A value between minValue and maxValue set by pressing or dragging along the slider's
// rectangle. The fill's anchors and the handle's anchors follow the value.
class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);  // clamped (and rounded); tells listeners when it changes
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, t)); }

  void OnPointerDown(const PointerEventData& e) override;
  void OnBeginDrag(const PointerEventData&) override {}
  void OnDrag(const PointerEventData& e) override;
  bool UsesDragThreshold() const override { return false; }

 protected:
  void Start() override;

 private:
  float Clamped(float v) const;
  void FollowPointer(Vec2 screen);
  void UpdateVisuals();
  float value_ = 0.0f;
};

}  // namespace eng
