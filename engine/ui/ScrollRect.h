#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class RectTransform;

// Scrolls its content by dragging, clamped so the content never leaves the viewport uncovered
// (content smaller than the viewport stays at its top / left). A press on a button inside that
// turns into a drag scrolls instead of clicking.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: this element
  bool horizontal = false;
  bool vertical = true;
  UiEvent<Vec2> onValueChanged;  // the normalized position

  // 0 at the left / bottom end, 1 at the right / top end of the scroll range.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  bool dragging() const { return dragging_; }
  // Scrolls by a vector in reference units (y up), clamped.
  void ScrollBy(Vec2 delta);

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 private:
  RectTransform* View() const;
  void Clamp();
  bool dragging_ = false;
};

}  // namespace eng
