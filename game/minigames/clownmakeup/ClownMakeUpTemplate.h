#pragma once
#include "engine/scene/GameObject.h"

namespace mischief::clownmakeup {

inline constexpr float PRANK_SECONDS = 3.0f;

// Builds the make-up stage: a living room with the victim dozing in an armchair, facing the
// camera; the noses, the brush and its dragger, the guide line, the two phases, the phase menu,
// the tutorial hint and the prank sequence, wired into a ClownMakeUpGameManager on the root.
eng::GameObject& BuildClownMakeUpTemplate();

}  // namespace mischief::clownmakeup
