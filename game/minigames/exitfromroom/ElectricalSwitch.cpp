/*
 * Recolours the mesh on press and release; only the press reaches the current, by way of
 * Electrical::Switch.
 */
#include "game/minigames/exitfromroom/ElectricalSwitch.h"

namespace mischief::exitfromroom {

void ElectricalSwitch::Pressed() {
  if (mesh) mesh->material().SetColor(OnColor);
  if (electrical) electrical->Switch();
}

void ElectricalSwitch::Released() {
  if (mesh && mesh->sharedMaterial()) mesh->material().SetColor(OffColor);
}

}  // namespace mischief::exitfromroom
