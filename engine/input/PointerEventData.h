#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace eng {

// What a pointer handler is told. One record per pointer lives as long as the pointer is held.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0.0f};              // window pixels, top left, y down
  Vec2 delta{0.0f};                 // since the previous frame
  Vec2 pressPosition{0.0f};         // where the press began
  double pressTime = 0.0;           // game time of the press
  Ref<GameObject> pointerEnter;     // the object under the pointer (UI element or 3D object)
  Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
  Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  bool overUi = false;              // pointerEnter is a UI element
  bool hasWorldHit = false;         // the target came from a ray into the 3D scene
  Vec3 worldPosition{0.0f};         // the ray's hit point
  Vec3 worldNormal{0.0f, 1.0f, 0.0f};
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;  // 1 for a single click, 2 for a double click, ...
};

}  // namespace eng
