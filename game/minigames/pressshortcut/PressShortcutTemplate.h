#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::pressshortcut {

// The whole stage: a desk with the keyboard and the monitor, the hand with its fingers, the
// camera (looking at the monitor) and the instruction above the play field.
eng::GameObject& BuildPressShortcutTemplate();

}  // namespace mischief::pressshortcut
