#pragma once
#include "engine/scene/Transform.h"

namespace mischief::smashhead {

// The front of a house the prank happens at, in the set's own space: the pavement along x at
// z in [-0.9, 0.55] (victims walk along z = 0), a low garden wall at z = 0.65, the porch step
// behind it (top at PORCH_HEIGHT, the prankster's spot) before the house front at z = 2.4, the
// road toward -z, and trees and hedges on either side.
namespace SmashHeadSet {
inline constexpr float PORCH_HEIGHT = 0.45f;
inline constexpr float PORCH_Z = 1.05f;
void Build(eng::Transform& parent);
}  // namespace SmashHeadSet

}  // namespace mischief::smashhead
