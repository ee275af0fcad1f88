/*
 * Keeps the points and lays a single image over the segment between the first two; further points
 * are stored but not drawn. Changes to the points go through Apply, which works out the whole
 * rectangle again. The width is a plain field, so a new value shows only at the next such change.
 */
#include "game/toolkit/UiLine.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace mischief {

void UiLine::Awake() {
  image_ = eng::Ref<eng::Image>(gameObject().GetComponent<eng::Image>());
  Apply();
}

void UiLine::SetPositionCount(int count) {
  // A negative count acts as 0; points added by growing start at the canvas origin.
  points_.resize(static_cast<size_t>(std::max(0, count)), eng::Vec2(0.0f));
  Apply();
}

void UiLine::SetPosition(int index, eng::Vec2 canvasPoint) {
  if (index < 0 || index >= positionCount()) return;
  points_[static_cast<size_t>(index)] = canvasPoint;
  Apply();
}

void UiLine::SetColor(const eng::Color& colour) {
  if (image_) image_->color = colour;
}

eng::Color UiLine::color() const {
  return image_ ? image_->color : eng::Color(1.0f);
}

void UiLine::Apply() {
  if (!image_) return;
  const bool shown = points_.size() >= 2;
  image_->SetEnabled(shown);
  if (!shown) return;
  auto* rt = gameObject().GetComponent<eng::RectTransform>();
  const eng::Vec2 a = points_[0], b = points_[1];
  const eng::Vec2 d = b - a;
  // From a, as long as the segment plus the round ends, turned toward b.
  rt->anchorMin = rt->anchorMax = eng::Vec2(0.0f);
  // The pivot is the middle of the left edge, so the turn and the position below both refer to the
  // line's starting end.
  rt->pivot = eng::Vec2(0.0f, 0.5f);
  rt->sizeDelta = eng::Vec2(glm::length(d) + width, width);
  const float degrees = std::atan2(d.y, d.x) * 180.0f / 3.14159265f;
  transform().SetLocalEulerAngles(eng::Vec3(0.0f, 0.0f, degrees));
  // Start half a width behind a, so the round end is centred on it.
  const float len = glm::length(d);
  // Two equal points have no direction; the x axis stands in, which leaves a round dot centred on
  // the point.
  const eng::Vec2 dir = len > 0.0f ? d / len : eng::Vec2(1.0f, 0.0f);
  // With a (100, 100), b (200, 100) and width 18, the image is 118 long and runs from x 91 to 209,
  // 9 beyond each point.
  rt->anchoredPosition = a - dir * (width * 0.5f);
  image_->cornerRadius = width * 0.5f;
}

UiLine& UiLine::Create(eng::Transform* parent, const std::string& name) {
  eng::GameObject& go = eng::CreateUiObject(name, parent);
  // Added before UiLine, whose Awake looks the image up and could not draw without it.
  auto& image = go.AddComponent<eng::Image>();
  // Keeps the line from taking pointer hits meant for elements beneath it.
  image.raycastTarget = false;
  return go.AddComponent<UiLine>();
}

}  // namespace mischief
