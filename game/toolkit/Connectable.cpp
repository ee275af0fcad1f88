/*
 * Stores what sits on the target and updates both fields before publishing the flag, so
 * subscribers of Connect read the new state.
 */
#include "game/toolkit/Connectable.h"

#include "game/toolkit/Draggable.h"

namespace mischief {

void Connectable::SetIsConnected(bool value) {
  if (!value) connectedDraggable.Reset();
  isConnected = value;
  Connect.OnNext(value);
}

void Connectable::SetConnectedDraggable(Draggable* draggable) {
  connectedDraggable = eng::Ref<Draggable>(draggable);
  SetIsConnected(draggable != nullptr);
}

}  // namespace mischief
