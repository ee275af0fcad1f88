/*
 * Shows a floor switch's state by colour and passes it on: each change recolours the mesh before
 * its subject fires, so subscribers find the new colour in place.
 */
#include "game/minigames/exitfromroom/Switcher.h"

#include "engine/audio/Audio.h"

namespace mischief::exitfromroom {

void Switcher::Start() {
  FloorSwitch::Start();
  // Emission is enabled before the first Apply sets its colour.
  if (mesh && mesh->sharedMaterial()) mesh->material().EnableKeyword("_EMISSION");
  Apply(OffColor);
}

void Switcher::Apply(const MaterialColorSet& c) {
  if (!mesh || !mesh->sharedMaterial()) return;
  mesh->material().SetColor(c.Color);
  mesh->material().SetColor("_EmissionColor", c.Emission);
}

void Switcher::Pressed() {
  Apply(OnColor);
  eng::Audio::Shared().Play("click");
  OnDown.OnNext();
}

void Switcher::Released() {
  Apply(OffColor);
  OnUp.OnNext();
}

}  // namespace mischief::exitfromroom
