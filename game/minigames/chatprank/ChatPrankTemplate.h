#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::chatprank {

// The messenger: a camera over a plain backdrop and the chat screen's canvas.
eng::GameObject& BuildChatPrankTemplate();

}  // namespace mischief::chatprank
