#pragma once
#include "engine/scene/Transform.h"
#include "game/minigames/harassmentrun/HarassmentItem.h"

namespace mischief::harassmentrun {

// The messy items on the road: a tomato, an egg, a mud pie, slime and a cream pie, each with the
// stain it leaves.
inline constexpr int ITEM_KIND_COUNT = 5;
HarassmentItem& BuildItem(eng::Transform* parent, int kind);

}  // namespace mischief::harassmentrun
