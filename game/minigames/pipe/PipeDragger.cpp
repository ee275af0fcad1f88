/*
 * Extends the standard drag with the hose's limit, by remembering which pipe end was picked and
 * passing the dragged point through it.
 */
#include "game/minigames/pipe/PipeDragger.h"

#include "engine/scene/GameObject.h"
#include "game/toolkit/DragProjection.h"

namespace mischief::pipe {

Draggable* PipeDragger::ReturnClickedObject(eng::SceneRaycastHit& hit) {
  Draggable* picked = StandardDragger::ReturnClickedObject(hit);
  if (picked) currentPipe = picked->gameObject().GetComponent<PipeConnectPoint>();
  return picked;
}

void PipeDragger::MoveTarget() {
  if (!target || !cam) return;
  eng::Vec3 point;
  if (!DragProjection::Move(*cam, PointerPosition(), screenPosition, offset, planePoint,
                            planeNormal, point))
    return;
  if (dragConstraint) point = dragConstraint->ConstraintPosition(point);
  // Runs after dragConstraint, so the hose length has the last word on where the end goes.
  if (PipeConnectPoint* end = currentPipe.Get()) point = end->ConstraintPosition(point);
  target->transform().SetPosition(point);
}

}  // namespace mischief::pipe
