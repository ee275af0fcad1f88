/*
 * Maps between window pixels (y down) and canvas units (y up) for the chosen scale mode. The size,
 * safe area and point conversions all build on ScaleFactor, which reuses the value in cache_ while
 * the screen size and scale fields are unchanged. Enabling the canvas registers it with the
 * UiSystem, and disabling it takes it out again.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

// Compares inputs by value, so the public fields can be written directly without marking anything
// dirty. A new input to ComputeScale must also join ScaleCache and this test, or a stale scale is
// returned.
float Canvas::ScaleFactor() const {
  ScaleCache& k = cache_;
  if (k.width == Screen::Width() && k.height == Screen::Height() &&
      k.reference == referenceResolution && k.match == matchWidthOrHeight && k.mode == scaleMode)
    return k.scale;
  k = ScaleCache{Screen::Width(),    Screen::Height(), referenceResolution,
                 matchWidthOrHeight, scaleMode,        ComputeScale()};
  return k.scale;
}

// With a 1080x1920 reference in a 1080x2400 window, rx is 1 and ry 1.25: Expand gives 1, and a
// match of 0.5 gives 2^(0.5 * log2(1.25)), about 1.118.
float Canvas::ComputeScale() const {
  const float sw = static_cast<float>(Screen::Width());
  const float sh = static_cast<float>(Screen::Height());
  const float rx = sw / std::max(1.0f, referenceResolution.x);
  const float ry = sh / std::max(1.0f, referenceResolution.y);
  switch (scaleMode) {
    case ScaleMode::Letterbox:
    case ScaleMode::Expand:
      return std::min(rx, ry);
    case ScaleMode::ConstantPixelSize:
      return 1.0f;
    case ScaleMode::MatchWidthOrHeight:
      break;
  }
  const float m = Clamp01(matchWidthOrHeight);
  return std::exp2(Lerp(std::log2(rx), std::log2(ry), m));
}

Vec2 Canvas::Size() const {
  if (scaleMode == ScaleMode::Letterbox) return referenceResolution;
  const float s = ScaleFactor();
  return Vec2(static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s);
}

Vec4 Canvas::SafeRect() const {
  const Vec2 size = Size();
  if (!followSafeArea || scaleMode == ScaleMode::Letterbox) return Vec4(0.0f, 0.0f, size.x, size.y);
  const float s = ScaleFactor();
  const Screen::Insets in = Screen::SafeInsets();
  // Insets come in window pixels, hence the division. At scale 1 on a 1080x2400 canvas, insets of
  // 100 at the top and 60 at the bottom give (0, 60, 1080, 2240).
  const float left = in.left / s, right = in.right / s, top = in.top / s, bottom = in.bottom / s;
  return Vec4(left, bottom, std::max(0.0f, size.x - left - right),
              std::max(0.0f, size.y - top - bottom));
}

Vec4 Canvas::ChildArea(const RectTransform* child) const {
  if (child && child->ignoreSafeArea) {
    const Vec2 size = Size();
    return Vec4(0.0f, 0.0f, size.x, size.y);
  }
  return SafeRect();
}

Vec2 Canvas::ScreenOffset() const {
  if (scaleMode != ScaleMode::Letterbox) return Vec2(0.0f);
  // A 1080x1920 reference in a 1920x1080 window scales by 0.5625 and uses 607.5x1080 pixels, so
  // the offset is (656.25, 0).
  const Vec2 used = referenceResolution * ScaleFactor();
  return (Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) - used) *
         0.5f;
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
  const float s = ScaleFactor();
  const Vec2 o = ScreenOffset();
  return Vec2(o.x + p.x * s, o.y + (Size().y - p.y) * s);
}

Vec2 Canvas::ScreenToCanvas(Vec2 q) const {
  const float s = ScaleFactor();
  const Vec2 o = ScreenOffset();
  return Vec2((q.x - o.x) / s, Size().y - (q.y - o.y) / s);
}

Vec2 Canvas::ScreenDeltaToCanvas(Vec2 d) const {
  const float s = ScaleFactor();
  // A vector has no origin, so ScreenOffset and the canvas height drop out and only the y sign
  // flips.
  return Vec2(d.x / s, -d.y / s);
}

bool Canvas::IsRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::OnEnable() {
  world().System<UiSystem>().Register(*this);
}
void Canvas::OnDisable() {
  // Looks the system up without requiring it, so disabling does nothing when no UiSystem is found.
  if (auto* ui = world().FindSystem<UiSystem>()) ui->Unregister(*this);
}

}  // namespace eng
