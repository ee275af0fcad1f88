#pragma once
#include "engine/scene/GameObject.h"
#include "game/minigames/pipe/PipeLayout.h"

namespace mischief::pipe {

// The physics layer of the loose ends, which pass through one another.
inline constexpr int PIPE_END_LAYER = 8;

// Builds a whole pipe stage from a layout: the wall and floor, the tank of dirty water with its
// hose, every piece (socket funnel, rigid pipe, hose with a swinging end on a hinge, or a
// fixed outlet with a bucket under it, the final one a shower over the rival), the prankster
// and the prepared rivals, the dragger, the orthographic camera and the screen (the hint and
// the toxic reward button), wired into a PipeGameManager on the returned root.
eng::GameObject& BuildPipeStage(const PipeLayout& layout);

}  // namespace mischief::pipe
