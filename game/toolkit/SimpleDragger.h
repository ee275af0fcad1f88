#pragma once
#include "engine/reactive/Subject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/toolkit/DragConstraint.h"
#include "game/toolkit/Draggable.h"

namespace mischief {

// Drags the one object the game chose (SetTarget) over a plane, its centre under the finger.
// No picking, no snapping, no way home. A touch that selects a UI element does not drag.
class SimpleDragger : public eng::Component {
 public:
  eng::Ref<eng::Camera> cam;  // when unset at start: the main camera
  eng::Vec3 planePoint{0.0f};
  eng::Vec3 planeNormal{0.0f, 1.0f, 0.0f};
  eng::Ref<DragConstraint> dragConstraint;
  eng::Ref<Draggable> target;
  bool isMouseDragging = false;
  eng::Vec3 offset{0.0f, 0.0f, -3.0f};
  eng::Vec3 screenPosition{0.0f};
  bool isLock = false;
  eng::Subject<bool> _OnDrag;  // true at the grab, false at every release

  bool IsLock() const { return isLock; }
  void SetIsLock(bool value) { isLock = value; }
  void SetTarget(Draggable* draggable);

 protected:
  void Start() override;
  void Update() override;
  virtual void MoveTarget();

  eng::Vec2 PointerPosition() const;
};

}  // namespace mischief
