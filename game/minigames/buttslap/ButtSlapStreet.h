#pragma once
#include "engine/scene/GameObject.h"
#include "game/toolkit/BackgroundMover.h"

namespace mischief::buttslap {

// The street the prank walks along: x is the walking direction. Each of the mover's two parts
// is one stretch of BackgroundMover's offset in length (pavement at z in [-1.6, 1.6], the road
// beyond +z, a verge, then houses, hedges and trees toward -z, more houses across the road),
// centred on its origin; they start end to end at x = 0 and x = offset.
BackgroundMover& BuildStreet(eng::Transform& parent, float scrollSpeed);

}  // namespace mischief::buttslap
