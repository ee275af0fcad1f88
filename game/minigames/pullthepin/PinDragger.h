#pragma once
#include "engine/reactive/Subject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/minigames/pullthepin/PinView.h"

namespace mischief::pullthepin {

// Turns touches into pin moves: a press on a pin takes it; a movement past DRAG_THRESHOLD moves
// it that way at once (a swipe), a release before that toggles it (a tap). Movements are in
// reference units with y up, so a swipe reads the same on any window and matches the world's
// axes.
class PinDragger final : public eng::Component {
 public:
  static constexpr float DRAG_THRESHOLD = 10.0f;  // squared reference units

  eng::Ref<eng::Camera> cam;  // when unset at start, the main camera
  eng::Vec2 touchPos{0.0f};   // window pixels: where the touch began
  eng::Vec2 currentPos{0.0f};
  eng::Subject<eng::Vec2> OnDrag;  // each swipe or tap, as it moves a pin (or tries to)
  bool isLocked = false;
  eng::Ref<PinView> target;
  bool isMouseDragging = false;

  void SetIsLock(bool locked) { isLocked = locked; }
  // The pin under a window point (the nearest one a ray from `camera` meets), or null.
  static PinView* PinAt(const eng::Camera& camera, eng::Vec2 screen);

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::Vec2 Delta() const;  // pointer - touchPos in reference units, y up
};

}  // namespace mischief::pullthepin
