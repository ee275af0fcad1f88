#pragma once
#include "engine/scene/Transform.h"

namespace mischief::buttjutsu {

// The park the prank happens in: a paved path along x through a lawn (the pair stands on the
// path at the origin), trees, bushes, a bench and lamps behind it toward +z and in front toward
// -z out of the views, a hedge far off, and clouds up along the victim's flight (toward +x, up).
void BuildPark(eng::Transform& parent);

}  // namespace mischief::buttjutsu
