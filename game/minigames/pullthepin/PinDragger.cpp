/*
 * Reads the pointer each frame, takes a pin on a press and ends the gesture by distance (a swipe)
 * or by release (a tap). Both endings report on OnDrag, move the pin and clear target, so one
 * press moves a pin at most once.
 */
#include "game/minigames/pullthepin/PinDragger.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "game/automation/ReferenceSpace.h"

namespace mischief::pullthepin {

void PinDragger::Start() {
  if (!cam) cam = eng::Camera::Main();
}

PinView* PinDragger::PinAt(const eng::Camera& camera, eng::Vec2 screen) {
  // The nearest pin along the ray, so a ball resting on a pin does not hide it from the thumb.
  PinView* best = nullptr;
  // Read only once best is set, so starting at zero does not shut out the first hit.
  float bestDistance = 0.0f;
  for (const eng::RaycastHit& hit : eng::Physics::RaycastAll(camera.ScreenPointToRay(screen))) {
    if (!hit.collider) continue;
    PinView* pin = hit.collider->gameObject().GetComponentInParent<PinView>();
    if (pin && (!best || hit.distance < bestDistance)) {
      best = pin;
      bestDistance = hit.distance;
    }
  }
  return best;
}

eng::Vec2 PinDragger::Delta() const {
  const eng::Vec2 d =
      ReferenceSpace::ToReference(currentPos) - ReferenceSpace::ToReference(touchPos);
  return {d.x, -d.y};  // the pointer's y runs down, the world's up
}

void PinDragger::Update() {
  if (isLocked) return;
  const eng::Input& input = eng::Input::Get();
  currentPos = input.mousePosition();
  if (input.GetMouseButtonDown(0) && cam) {
    target = PinAt(*cam, currentPos);
    if (PinView* t = target.Get()) {
      touchPos = currentPos;
      isMouseDragging = true;
      const eng::Vec3 p = t->transform().position();
      eng::LogLine("our target position : (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                   ", " + std::to_string(p.z) + ")");
    }
  }
  // Checked before the threshold, so a release counts as a tap however far the pointer moved in
  // that frame. After a swipe target is already empty, and the release moves nothing.
  if (input.GetMouseButtonUp(0)) {
    isMouseDragging = false;
    if (PinView* t = target.Get()) {
      const eng::Vec2 d = Delta();
      OnDrag.OnNext(d);
      t->Move(d, true);
      target = nullptr;
    }
  }
  if (isMouseDragging) {
    const eng::Vec2 d = Delta();
    // The dot product is the squared length: a movement of (3, 1) gives 10 and is not enough,
    // while (3, 2) gives 13 and swipes.
    if (glm::dot(d, d) > DRAG_THRESHOLD) {
      OnDrag.OnNext(d);
      isMouseDragging = false;
      if (PinView* t = target.Get()) t->Move(d, false);
      target = nullptr;
    }
  }
}

}  // namespace mischief::pullthepin
