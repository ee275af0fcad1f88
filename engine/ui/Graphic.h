#pragma once
#include <string_view>

#include "engine/render/Batch2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPart.h"

namespace eng {

class Canvas;

// What a graphic draws with: the canvas, the batch, its geometry, the alpha of its canvas groups
// and the clip of its masks (window pixels; width < 0 means none).
struct UiDrawContext {
  Batch2D& batch;
  const Canvas& canvas;
  RectTransform::Geometry geometry;
  float alpha = 1.0f;
  Vec4 clip{0.0f, 0.0f, -1.0f, -1.0f};
};

// Base of the UI elements that draw. Every graphic answers the event system's UI ray when
// raycastTarget is set; ignoreForOverUi marks a full-screen input area, which still takes
// pointer events but does not make "the pointer is over UI" true.
class Graphic : public UiPart {
 public:
  Graphic() : UiPart(Kind::Graphic) {}
  Color color{1.0f};
  bool raycastTarget = true;
  bool ignoreForOverUi = false;
  // Multiplied into the colour by the selectable driving this graphic (button tints).
  Color tint{1.0f};

  RectTransform* rectTransform() const;
  Color DrawColor(float alpha) const;
  virtual void Populate(UiDrawContext& ctx) = 0;
  // True when the window point hits this graphic (its rectangle, by default).
  virtual bool HitTest(const Canvas& canvas, const RectTransform::Geometry& g, Vec2 screen) const;
  virtual std::string_view TextContent() const { return {}; }

  // "color.r", "color.g", "color.b", "color.a".
  bool SetAnimatedFloat(std::string_view property, float value) override;
  bool GetAnimatedFloat(std::string_view property, float& value) const override;
};

}  // namespace eng
