/*
 * Moves a content element inside a view in answer to drags or a requested position. Drags and
 * SetNormalizedPosition both end in ScrollBy, which drops the axes switched off, shifts the
 * content, has Clamp pull it back to the view's edges and then tells listeners if the normalized
 * position changed. That position is not stored: it is worked out from the two canvas rectangles
 * on each call.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

// Content and view in canvas space (unrotated scroll views only).
void ScrollRect::Clamp() {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return;
  // For a view 100 wide at x 0 and content 300 wide at x -250, the content's right edge is at 50,
  // so fix.x becomes 50 and the content lands at -200.
  const Vec4 cr = c->CanvasRect(), vr = v->CanvasRect();
  Vec2 fix(0.0f);
  // x: the left edge wins when content is narrower than the view.
  if (cr.z <= vr.z || cr.x > vr.x)
    fix.x = vr.x - cr.x;
  else if (cr.x + cr.z < vr.x + vr.z)
    fix.x = (vr.x + vr.z) - (cr.x + cr.z);
  // y: the top edge wins when content is shorter than the view.
  const float cTop = cr.y + cr.w, vTop = vr.y + vr.w;
  if (cr.w <= vr.w || cTop < vTop)
    fix.y = vTop - cTop;
  else if (cr.y > vr.y)
    fix.y = vr.y - cr.y;
  if (!horizontal) fix.x = 0.0f;
  if (!vertical) fix.y = 0.0f;
  c->anchoredPosition += fix;  // canvas units = parent units for unscaled, unrotated parents
}

void ScrollRect::ScrollBy(Vec2 delta) {
  RectTransform* c = content.Get();
  if (!c) return;
  // Taken before the move, so a drag against an end that Clamp undoes raises no event.
  const Vec2 before = normalizedPosition();
  if (!horizontal) delta.x = 0.0f;
  if (!vertical) delta.y = 0.0f;
  c->anchoredPosition += delta;
  Clamp();
  const Vec2 after = normalizedPosition();
  if (after != before) onValueChanged.Invoke(after);
}

Vec2 ScrollRect::normalizedPosition() const {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return Vec2(0.0f);
  const Vec4 cr = c->CanvasRect(), vr = v->CanvasRect();
  // An axis with nothing to scroll reports left and top, matching where Clamp puts small content,
  // and skips a division by zero.
  Vec2 n(0.0f, 1.0f);
  if (cr.z > vr.z) n.x = Clamp01((vr.x - cr.x) / (cr.z - vr.z));
  if (cr.w > vr.w) n.y = Clamp01((vr.y - cr.y) / (cr.w - vr.w));
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  RectTransform* c = content.Get();
  RectTransform* v = View();
  if (!c || !v) return;
  const Vec4 cr = c->CanvasRect(), vr = v->CanvasRect();
  Vec2 delta(0.0f);
  if (cr.z > vr.z) delta.x = (vr.x - Clamp01(p.x) * (cr.z - vr.z)) - cr.x;
  if (cr.w > vr.w) delta.y = (vr.y - Clamp01(p.y) * (cr.w - vr.w)) - cr.y;
  // Going through ScrollBy keeps the axis flags, the clamping and the change event in force here
  // too.
  ScrollBy(delta);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  const Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return;
  ScrollBy(canvas->ScreenDeltaToCanvas(e.delta));
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
}

}  // namespace eng
