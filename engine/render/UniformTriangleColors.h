#pragma once
#include "engine/render/Batch2D.h"

namespace eng {

// True when each triangle of the batch has the same colour at its three corners (panels, text,
// images: everything but gradients). Then colours need no interpolation across triangles.
bool UniformTriangleColors(const Batch2D& batch);

}  // namespace eng
