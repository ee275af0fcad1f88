#pragma once
#include <cstdint>
#include <initializer_list>

#include "engine/scene/Math.h"

namespace mischief::cuttheboard {

// How far the threats see.
inline constexpr float SIGHT_RANGE = 30.0f;

// The layer of the first solid thing along the ray within SIGHT_RANGE on `mask`, or -1.
int FirstSeenLayer(const eng::Vec3& origin, const eng::Vec3& direction, uint32_t mask);
// The mask of the walls ("Default"), planks and blocks plus the given layers.
uint32_t SightMask(std::initializer_list<int> targets);
bool IsOneOf(int layer, std::initializer_list<int> layers);

}  // namespace mischief::cuttheboard
