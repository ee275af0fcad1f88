/*
 * Maps a pointer position to a value in a range and the value to the anchors of a fill and a
 * handle. A press or drag becomes a fraction along the slider's rectangle, which
 * SetNormalizedValue turns into a value for SetValue. Each stored value passes through Clamped,
 * and UpdateVisuals follows it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Slider::Start() {
  Selectable::Start();
  // Fits the starting value to the range without telling listeners: with a range of 5 to 10, the
  // initial 0 becomes 5.
  value_ = Clamped(value_);
  UpdateVisuals();
}

float Slider::Clamped(float v) const {
  // std::clamp needs ordered bounds, so a range given backwards is sorted first.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return Clamp01(InverseLerp(minValue, maxValue, value_));
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamped(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  const float old = value_;
  // The comparison uses the stored result: with wholeNumbers on, going from 3 to 3.4 rounds back
  // to 3 and raises no event.
  SetValueWithoutNotify(v);
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis =
      direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  if (RectTransform* f = fillRect.Get()) {
    // A reversed fill grows from the far end: at t 0.3 it spans anchors 0.7 to 1.
    f->anchorMin[axis] = reverse ? 1.0f - t : 0.0f;
    f->anchorMax[axis] = reverse ? 1.0f : t;
  }
  if (RectTransform* h = handleRect.Get()) {
    h->anchorMin[axis] = h->anchorMax[axis] = reverse ? 1.0f - t : t;
  }
}

void Slider::FollowPointer(Vec2 screen) {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  const Vec4 r = rt->rect();
  const Vec2 p = rt->ScreenToLocal(screen);
  const bool horizontal =
      direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float t =
      horizontal ? (r.z > 0 ? (p.x - r.x) / r.z : 0.0f) : (r.w > 0 ? (p.y - r.y) / r.w : 0.0f);
  t = Clamp01(t);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  // The base records the press even when the slider is not interactable; only the value change is
  // held back.
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

}  // namespace eng
