#include "game/minigames/exitfromroom/Switcher.h"

namespace mischief::exitfromroom {

void Switcher::Start() {
  FloorSwitch::Start();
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
  OnDown.OnNext();
}

void Switcher::Released() {
  Apply(OffColor);
  OnUp.OnNext();
}

}  // namespace mischief::exitfromroom
