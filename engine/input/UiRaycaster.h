#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace eng {

// A UI element under a screen point.
struct UiRaycastHit {
  Ref<GameObject> object;
  int sortOrder = 0;             // of its canvas: higher is drawn later (on top)
  int depth = 0;                 // draw position within the canvas: higher is on top
  bool ignoreForOverUi = false;  // a full-screen input area: does not count as "over UI"
};

// Implemented by the UI module and registered with the EventSystem, so input knows nothing of
// canvases.
class UiRaycaster {
 public:
  virtual ~UiRaycaster() = default;
  // Appends every element under the screen point (window pixels, top left, y down).
  virtual void Raycast(Vec2 screen, std::vector<UiRaycastHit>& hits) = 0;
};

}  // namespace eng
