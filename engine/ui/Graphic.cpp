/*
 * Holds what graphics share: the final draw colour, animation of single colour channels by name,
 * and a default hit test against the element's rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const {
  return gameObject().GetComponent<RectTransform>();
}

// Works on a copy, so tints and group fades do not build up in color from one draw to the next.
Color Graphic::DrawColor(float alpha) const {
  Color c = color * tint;
  c.a *= alpha;
  return c;
}

namespace {
// The result indexes color directly; -1 makes both accessors return false and change nothing.
int ColorChannel(std::string_view p) {
  if (p == "color.r") return 0;
  if (p == "color.g") return 1;
  if (p == "color.b") return 2;
  if (p == "color.a") return 3;
  return -1;
}
}  // namespace

bool Graphic::SetAnimatedFloat(std::string_view property, float value) {
  const int c = ColorChannel(property);
  if (c < 0) return false;
  color[c] = value;
  return true;
}

bool Graphic::GetAnimatedFloat(std::string_view property, float& value) const {
  const int c = ColorChannel(property);
  if (c < 0) return false;
  value = color[c];
  return true;
}

bool Graphic::HitTest(const Canvas& canvas, const RectTransform::Geometry& g, Vec2 screen) const {
  return RectTransform::Contains(canvas, g, screen);
}

}  // namespace eng
