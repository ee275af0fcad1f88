#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace mischief::cuttheboard {

// The characters' controller: the shared one plus the states the board plays by name,
// "Walking", "Idle", "Waving", "Dying" (it falls and stays down) and the gunman's "Fire".
std::shared_ptr<const eng::AnimatorController> WalkerController();

}  // namespace mischief::cuttheboard
