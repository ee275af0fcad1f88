#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"

namespace eng {

// Signed area of a closed outline (positive when counter-clockwise with y up).
float SignedArea(const std::vector<Vec2>& outline);

// Triangulates a simple polygon (no self-crossings; either winding; concave allowed) by ear
// clipping. Returns index triples into the outline, each counter-clockwise (positive area).
// A degenerate outline (fewer than 3 points, zero area) gives no triangles.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline);

}  // namespace eng
