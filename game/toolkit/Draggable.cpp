#include "game/toolkit/Draggable.h"

#include "engine/scene/Transform.h"
#include "game/toolkit/Connectable.h"

namespace mischief {

void Draggable::Awake() {
  if (isSetPosOnAwake) SetOriginalPos();
}

void Draggable::SetOriginalPos() {
  originPos = transform().position();
}

void Draggable::SetIsDraggable(bool value) {
  isDraggable = value;
  if (!value) return;
  // Only an object that sits on a snap target detaches; one that sits nowhere (or whose target
  // is gone) has nothing to leave and tells nobody.
  Connectable* on = connectedTransform.Get();
  connectedTransform.Reset();
  if (!on) return;
  on->SetIsConnected(false);
  OnDettached.Invoke();
}

}  // namespace mischief
