/*
 * Polls the mouse each frame and turns it into a grab, a series of moves and a release for the
 * target set beforehand. Start must have found a camera for the object to move, but the events
 * fire without one. While the lock is on or a UI element is selected, Update returns before it
 * reads the buttons.
 */
#include "game/toolkit/SimpleDragger.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/toolkit/DragProjection.h"

namespace mischief {

void SimpleDragger::Start() {
  if (!cam) cam = eng::Camera::Main();
}

void SimpleDragger::SetTarget(Draggable* draggable) {
  target = eng::Ref<Draggable>(draggable);
  // Ends a drag in progress, so the new target does not jump to the pointer before a fresh press.
  isMouseDragging = false;
}

eng::Vec2 SimpleDragger::PointerPosition() const {
  return world().System<eng::Input>().mousePosition();
}

void SimpleDragger::Update() {
  if (isLock) return;
  if (auto* events = world().FindSystem<eng::EventSystem>())
    if (events->currentSelectedGameObject()) return;
  const eng::Input& input = world().System<eng::Input>();
  if (input.GetMouseButtonDown(0) && target) {
    target->OnDragged.Invoke();
    // The handler just called may have destroyed or replaced the target, so it is tested again
    // before its transform is read.
    if (target) {
      isMouseDragging = true;
      if (cam)
        DragProjection::Grab(*cam, target->transform().position(), PointerPosition(),
                             screenPosition, offset);
      _OnDrag.OnNext(true);
    }
  }
  // The release is tested before the move, so the object stays where the previous frame left it.
  if (input.GetMouseButtonUp(0)) {
    if (target) {
      target->Released.Invoke();
      isLock = false;
    }
    _OnDrag.OnNext(false);
    isMouseDragging = false;
  } else if (isMouseDragging && target) {
    // A tween still running on the object would fight the pointer for its position.
    eng::Tweens::Kill(target->transform());
    MoveTarget();
    if (target) target->OnDragging.Invoke();
  }
}

void SimpleDragger::MoveTarget() {
  if (!target || !cam) return;
  eng::Vec3 point;
  // The grab offset is not added: the object's centre goes under the finger.
  if (!DragProjection::Move(*cam, PointerPosition(), screenPosition, eng::VEC3_ZERO, planePoint,
                            planeNormal, point))
    return;
  // The constraint has the last word on the point, after the projection onto the plane.
  if (dragConstraint) point = dragConstraint->ConstraintPosition(point);
  target->transform().SetPosition(point);
}

}  // namespace mischief
