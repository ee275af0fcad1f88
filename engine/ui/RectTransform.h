#pragma once
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/UiPart.h"

namespace eng {

class Canvas;

// Where a UI element sits inside its parent's rectangle, in the canvas's reference units with
// y up (as anchors read: (0, 0) is the parent's bottom left). The anchors pick a point or a
// stretch of the parent; the pivot is the element's own origin, placed at the anchors plus
// anchoredPosition; sizeDelta is the size beyond what the anchors span. The Transform's scale
// and z rotation apply around the pivot (tweens pop elements by scaling).
class RectTransform final : public UiPart {
 public:
  RectTransform() : UiPart(Kind::Rect) {}
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};
  // On a canvas that follows the safe area: this direct child spans the whole screen anyway.
  bool ignoreSafeArea = false;

  // Fills the parent.
  void Stretch();
  // Fills the whole screen, safe area or not: for dims and backdrops right under a canvas.
  void FillScreen() {
    Stretch();
    ignoreSafeArea = true;
  }
  // Sets sizeDelta so the element has this size in its current parent.
  void SetSize(Vec2 size);

  // The element's rectangle in its own space (relative to the pivot: xMin, yMin, width, height)
  // and the mapping of that space to the canvas.
  struct Geometry {
    Vec4 rect{0.0f};
    Mat3 toCanvas{1.0f};
  };
  Geometry ComputeGeometry() const;
  // This element's geometry given its parent's: what a walk down the hierarchy uses.
  Geometry ChildGeometry(const Geometry& parent) const;
  static Vec4 ScreenRectOf(const Canvas& canvas, const Geometry& g);
  static bool Contains(const Canvas& canvas, const Geometry& g, Vec2 screen);
  static Vec2 ScreenToLocalOf(const Canvas& canvas, const Geometry& g, Vec2 screen);

  Vec4 rect() const;
  Vec2 size() const { return Vec2(rect().z, rect().w); }
  // Own space to canvas space (reference units, y up, origin bottom left of the canvas).
  Mat3 LocalToCanvas() const;
  // Corners in canvas space: bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> CanvasCorners() const;
  // Bounding box in canvas space: x, y (bottom left), width, height.
  Vec4 CanvasRect() const;
  // Bounding box in reference units from the canvas's top left, y down (what automation reads).
  Vec4 ReferenceRect() const;
  // Bounding box in window pixels: x, y (top left), width, height.
  Vec4 ScreenRect() const;
  Vec2 ScreenCenter() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // A window point in own space (relative to the pivot, y up).
  Vec2 ScreenToLocal(Vec2 screen) const;

  // "anchoredPosition.x", "anchoredPosition.y", "sizeDelta.x", "sizeDelta.y".
  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;

  // The root canvas this element draws in, or null.
  Canvas* canvas() const;
  RectTransform* parentRect() const;
};

// Creates a UI object (with its RectTransform) under a parent.
GameObject& CreateUiObject(const std::string& name, Transform* parent = nullptr);
GameObject& CreateUiObject(const std::string& name, GameObject& parent);

}  // namespace eng
