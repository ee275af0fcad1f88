/*
 * Positions children by offsets from the group's top left, with y counted downwards. Each Apply
 * reads the group's own size, walks the active children in hierarchy order and hands every one to
 * Place, which overwrites its anchors, size and position. No state is kept between runs, so manual
 * changes to those fields last only until the next one.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

std::vector<RectTransform*> ActiveChildren(const Transform& t) {
  std::vector<RectTransform*> out;
  // Inactive children and those without a RectTransform take no slot, so the rest close up.
  for (Transform* c : t.children())
    if (c->gameObject().activeSelf())
      if (auto* r = c->gameObject().GetComponent<RectTransform>()) out.push_back(r);
  return out;
}

// Pins a child to the parent's top left with its top-left corner at (x, -y) and this size.
void Place(RectTransform& r, float x, float y, Vec2 size) {
  r.anchorMin = r.anchorMax = Vec2(0.0f, 1.0f);
  r.sizeDelta = size;
  // The pivot is what gets positioned, so the corner is shifted by the pivot's share of the size.
  // A 200x100 child with a centred pivot at x 10, y 20 gets (110, -70).
  r.anchoredPosition = Vec2(x + r.pivot.x * size.x, -(y + (1.0f - r.pivot.y) * size.y));
}

}  // namespace

void VerticalLayoutGroup::Apply() {
  const auto* self = gameObject().GetComponent<RectTransform>();
  if (!self) return;
  const float inner = self->size().x - padding.x - padding.y;
  float y = padding.z;
  for (RectTransform* c : ActiveChildren(transform())) {
    // The size is read before Place collapses the anchors to a point, after which sizeDelta alone
    // sets it.
    const Vec2 s(controlChildWidth ? inner : c->size().x, c->size().y);
    Place(*c, padding.x, y, s);
    y += s.y + spacing;
  }
}

void HorizontalLayoutGroup::Apply() {
  const auto* self = gameObject().GetComponent<RectTransform>();
  if (!self) return;
  const float inner = self->size().y - padding.z - padding.w;
  float x = padding.x;
  for (RectTransform* c : ActiveChildren(transform())) {
    const Vec2 s(c->size().x, controlChildHeight ? inner : c->size().y);
    Place(*c, x, padding.z, s);
    x += s.x + spacing;
  }
}

void GridLayoutGroup::Apply() {
  const auto* self = gameObject().GetComponent<RectTransform>();
  if (!self) return;
  int cols = columns;
  if (cols <= 0) {
    const float inner = self->size().x - padding.x - padding.y;
    // n cells need only n - 1 gaps, so one gap is added to the width: 320 wide with 100 cells and
    // gaps of 10 gives 330 / 110 = 3. The small bias keeps rounding from losing an exact fit, and
    // the minimum of 1 keeps the modulo below valid.
    cols = std::max(1, static_cast<int>(std::floor(
                           (inner + cellSpacing.x) / (cellSize.x + cellSpacing.x) + 1e-4f)));
  }
  int i = 0;
  for (RectTransform* c : ActiveChildren(transform())) {
    const int col = i % cols, row = i / cols;
    Place(*c, padding.x + col * (cellSize.x + cellSpacing.x),
          padding.z + row * (cellSize.y + cellSpacing.y), cellSize);
    ++i;
  }
}

}  // namespace eng
