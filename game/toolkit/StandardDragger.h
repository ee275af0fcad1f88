#pragma once
#include <memory>
#include <vector>

#include "engine/input/Raycaster.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/UiEvent.h"
#include "game/toolkit/Connectable.h"
#include "game/toolkit/DragConstraint.h"
#include "game/toolkit/Draggable.h"

namespace mischief {

// Picks a Draggable under the finger, slides it over a plane and, when let go, snaps it onto the
// nearest free snap target within reach or sends it home. While an object settles (snapping or
// going home) the dragger is locked, so nothing else can be grabbed.
class StandardDragger : public eng::Component {
 public:
  eng::Ref<eng::Camera> cam;  // when unset at start: the main camera
  eng::Vec3 planePoint{0.0f};
  eng::Vec3 planeNormal{0.0f, 1.0f, 0.0f};        // must point away from the camera
  eng::Vec3 compareCoordinate{1.0f, 1.0f, 1.0f};  // 0 on an axis ignores it for snapping
  eng::Ref<DragConstraint> dragConstraint;
  eng::Vec3 connectOffset{0.0f};
  bool isDettachable = false;
  bool isPreSelectedTarget = false;
  bool isAutoBackToOriginal = true;
  bool isRotateToTarget = false;
  float minDistanceToConnect = 0.5f;  // strictly less than
  eng::Ref<Draggable> target;
  bool isMouseDragging = false;
  eng::Vec3 offset{0.0f, 0.0f, -3.0f};
  eng::Vec3 screenPosition{0.0f};
  bool isLock = false;
  std::vector<eng::Ref<Connectable>> connectableTargets;  // filled at start
  eng::UiEvent<Draggable&> _OnDrag;  // called with the grabbed object at each grab

  // The scene query for picking; null: the one the event system routes pointers with.
  std::shared_ptr<eng::SceneRaycaster> raycaster;

  bool IsLock() const { return isLock; }
  void SetIsLock(bool value) { isLock = value; }
  // A released object is still snapping or going home (the dragger holds its own lock).
  bool IsSettling() const { return settling_; }

  // The nearest usable snap target within reach of the target, or null.
  Connectable* CheckClosetTarget() const;

 protected:
  void Start() override;
  void Update() override;

  virtual void MouseDownAction();
  virtual void MoveTarget();
  // The Draggable under the pointer that may be picked now, or null.
  virtual Draggable* ReturnClickedObject(eng::SceneRaycastHit& hit);

  eng::Vec2 PointerPosition() const;

 private:
  void ReleaseTarget();
  void EndSettling();

  bool settling_ = false;  // locked by a snap or home movement of our own

  bool grabLogged_ = false;  // the first grab's line is written
};

}  // namespace mischief
