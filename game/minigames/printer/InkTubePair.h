#pragma once
#include "engine/scene/Object.h"
#include "game/minigames/printer/InkCartridge.h"
#include "game/minigames/printer/InkTube.h"

namespace mischief::printer {

// A tube and the cartridge that is its right target.
struct InkTubePair {
  eng::Ref<InkCartridge> inkCartridge;
  eng::Ref<InkTube> inkTube;
};

}  // namespace mischief::printer
