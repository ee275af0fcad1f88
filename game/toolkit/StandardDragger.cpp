/*
 * Runs a drag as a cycle: a press picks and grabs an object, held frames move it, and a release
 * hands it to a tween that snaps it or takes it home. The target stays set and the lock stays on
 * until EndSettling clears both, which makes the dragger ready for the next press. Event handlers
 * may destroy the object at several points, so references are tested again after they run.
 */
#include "game/toolkit/StandardDragger.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/toolkit/DragProjection.h"

namespace mischief {

namespace {
constexpr float SNAP_SECONDS = 0.3f;
constexpr float HOME_SECONDS = 0.5f;
// Starting value of the nearest search: a target this far away or farther is not chosen, even with
// a larger minDistanceToConnect.
constexpr float NO_TARGET_DISTANCE = 99.0f;
}  // namespace

void StandardDragger::Start() {
  if (!cam) cam = eng::Camera::Main();
  // The list is taken once; targets created or enabled after this are not considered unless added
  // to it.
  connectableTargets.clear();
  for (Connectable* c : world().FindObjectsOfType<Connectable>())
    if (c->IsActiveAndEnabled()) connectableTargets.emplace_back(c);
}

eng::Vec2 StandardDragger::PointerPosition() const {
  return world().System<eng::Input>().mousePosition();
}

void StandardDragger::Update() {
  // A settling object destroyed mid-movement takes its tween's end with it; without this the
  // dragger would stay locked for good.
  if (settling_ && !target) EndSettling();
  if (isLock) return;
  const eng::Input& input = world().System<eng::Input>();
  if (input.GetMouseButtonDown(0)) MouseDownAction();
  // A release frame does not move the object, so the snap distance is measured from where the last
  // held frame put it.
  if (input.GetMouseButtonUp(0)) {
    if (target) ReleaseTarget();
    isMouseDragging = false;
  } else if (isMouseDragging) {
    MoveTarget();
  }
}

Draggable* StandardDragger::ReturnClickedObject(eng::SceneRaycastHit& hit) {
  if (!cam) return nullptr;
  if (!PickObject(*cam, PointerPosition(), hit, raycaster.get())) return nullptr;
  auto* draggable = hit.object->GetComponent<Draggable>();
  if (!draggable) return nullptr;
  if (draggable->IsDraggable()) return draggable;
  // ReleaseTarget clears isDraggable on a snapped object, so it can be picked again only here,
  // when detaching is allowed.
  if (isDettachable && draggable->connectedTransform) {
    draggable->SetIsDraggable(true);
    return draggable;
  }
  return nullptr;
}

void StandardDragger::MouseDownAction() {
  eng::SceneRaycastHit hit;
  target = eng::Ref<Draggable>(ReturnClickedObject(hit));
  if (!target) return;
  target->OnDragged.Invoke();
  if (!target) return;  // a callback may have destroyed it
  isMouseDragging = true;
  const eng::Vec3 pos = target->transform().position();
  LogGrab(grabLogged_, pos);
  // Stores the screen position and offset that MoveTarget needs on later frames, so it must run
  // before the first move.
  if (cam) DragProjection::Grab(*cam, pos, PointerPosition(), screenPosition, offset);
  if (_OnDrag.ListenerCount() > 0) _OnDrag.Invoke(*target);
}

void StandardDragger::MoveTarget() {
  if (!target || !cam) return;
  eng::Vec3 point;
  if (!DragProjection::Move(*cam, PointerPosition(), screenPosition, offset, planePoint,
                            planeNormal, point))
    return;
  if (dragConstraint) point = dragConstraint->ConstraintPosition(point);
  target->transform().SetPosition(point);
}

void StandardDragger::EndSettling() {
  target.Reset();
  isLock = false;
  settling_ = false;
}

void StandardDragger::ReleaseTarget() {
  // Locks before any handler or tween runs, so no other object can be grabbed meanwhile. The lock
  // ends in EndSettling, called directly, at the end of a tween, or by Update once the target is
  // gone.
  isLock = true;
  settling_ = true;
  eng::Ref<Draggable> dropped = target;
  // Chosen before any handler runs, so a handler that moves the object does not change the choice.
  eng::Ref<Connectable> snap(CheckClosetTarget());
  eng::Ref<StandardDragger> self(this);
  // This plain reference is good only while the object lives, hence the tests of dropped between
  // the handlers and its use.
  eng::Transform& t = dropped->transform();
  if (!snap) {
    dropped->Released.Invoke();
    if (!dropped) return;  // the next Update releases the lock
    if (isAutoBackToOriginal) {
      eng::Tweens::Move(t, dropped->originPos, HOME_SECONDS)
          .SetEase(eng::Ease::OutBounce)
          .OnComplete([self] {
            if (self) self->EndSettling();
          });
    } else {
      EndSettling();
    }
    return;
  }
  dropped->OnPrepareToConnect.Invoke();
  if (!dropped) return;
  dropped->isDraggable = false;  // directly: not a detach
  if (isRotateToTarget)
    eng::Tweens::Rotate(t, snap->transform().eulerAngles(), SNAP_SECONDS, eng::RotateMode::Fast);
  // The destination is worked out once, so a snap target that moves during these 0.3 seconds is
  // not followed.
  eng::Tweens::Move(t, snap->transform().position() + connectOffset, SNAP_SECONDS)
      .OnComplete([self, dropped, snap] {
        // Either object may be gone when the tween ends; then no link is made, but the dragger is
        // still unlocked. Both sides are linked before OnConnected, so its handlers see the
        // finished connection.
        if (dropped && snap) {
          dropped->connectedTransform = snap;
          snap->SetConnectedDraggable(dropped.Get());
          if (dropped) dropped->OnConnected.Invoke();
        }
        if (self) self->EndSettling();
      });
}

Connectable* StandardDragger::CheckClosetTarget() const {
  if (!target) return nullptr;
  // Scaling both points drops the ignored axes from the distance. With compareCoordinate (1, 0,
  // 1), an object at (0.3, 5, 0) is 0.3 from a target at (0, 2, 0), within the default reach of
  // 0.5.
  auto scaled = [this](const eng::Vec3& v) { return v * compareCoordinate; };
  const eng::Vec3 p = scaled(target->transform().position());
  if (isPreSelectedTarget) {
    // In this mode the object's own chosen target is the sole candidate; out of reach means no
    // snap, not a search for another.
    Connectable* pre = target->preSelectedTarget.Get();
    if (!pre) return nullptr;
    return glm::length(p - scaled(pre->transform().position())) < minDistanceToConnect ? pre
                                                                                       : nullptr;
  }
  Connectable* best = nullptr;
  float bestDistance = NO_TARGET_DISTANCE;
  for (const auto& ref : connectableTargets) {
    Connectable* c = ref.Get();
    if (!c || c->IsConnected()) continue;
    const float d = glm::length(p - scaled(c->transform().position()));
    // Strict comparison, so of two targets equally near the earlier in the list wins.
    if (d < minDistanceToConnect && d < bestDistance) {
      best = c;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace mischief
