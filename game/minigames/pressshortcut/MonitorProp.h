#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Transform.h"

namespace mischief::pressshortcut {

// A desk monitor facing -z, standing on y = 0 at its root; its screen shows a desktop, and its
// animator's "Success" trigger pops a success panel over it.
eng::Animator& BuildMonitor(eng::Transform& parent);

}  // namespace mischief::pressshortcut
