#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/toolkit/EventList.h"

namespace mischief {

class Connectable;

// Marks an object a dragger may pick up, and remembers where it lives and what it sits on.
class Draggable : public eng::Component {
 public:
  EventList OnDragged;           // a dragger grabbed it
  EventList OnConnected;         // it has snapped onto a snap target
  EventList OnDettached;         // made draggable again, it left its snap target
  EventList Released;            // let go without snapping
  EventList OnPrepareToConnect;  // let go near a snap target, before the snap movement
  EventList OnDragging;          // every frame a SimpleDragger moves it

  eng::Ref<Connectable> connectedTransform;
  eng::Ref<Connectable> preSelectedTarget;
  eng::Vec3 originPos{0.0f};
  bool isSetPosOnAwake = true;
  bool isDraggable = true;

  bool IsDraggable() const { return isDraggable; }
  // True also detaches it from the snap target it sits on (if any).
  void SetIsDraggable(bool value);
  void SetOriginalPos();

 protected:
  void Awake() override;
};

}  // namespace mischief
