/*
 * Copies anchors, anchored position and enlarged size on each Update while both references are
 * set; a 100 by 40 source gives 110 by 50.
 */
#include "game/toolkit/CopyRectTransform.h"

namespace mischief {

void CopyRectTransform::Update() {
  if (!objRectTransform || !rectTransform) return;
  eng::RectTransform& to = *objRectTransform;
  const eng::RectTransform& from = *rectTransform;
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.anchoredPosition = from.anchoredPosition;
  to.SetSize(from.size() + eng::Vec2(10.0f));
}

}  // namespace mischief
