#pragma once
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace mischief {

class Draggable;

// A snap target a dragger can put a Draggable onto.
class Connectable : public eng::Component {
 public:
  // Emits the new IsConnected value on every set, equal or not.
  eng::Subject<bool> Connect;

  bool IsConnected() const { return isConnected; }
  // Clearing also forgets the draggable that sat here.
  void SetIsConnected(bool value);
  Draggable* ConnectedDraggable() const { return connectedDraggable.Get(); }
  // Connected exactly when a draggable is given.
  void SetConnectedDraggable(Draggable* draggable);

  bool isConnected = false;
  eng::Ref<Draggable> connectedDraggable;
};

}  // namespace mischief
