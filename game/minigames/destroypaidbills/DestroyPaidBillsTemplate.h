#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::destroypaidbills {

// The shredder's desk: the blade with its sparks, the following camera, the hint; the stacks
// come from the layout when the stage is made.
eng::GameObject& BuildDestroyPaidBillsTemplate();

}  // namespace mischief::destroypaidbills
