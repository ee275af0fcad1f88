#pragma once

namespace mischief {

// Smooth 2D gradient noise in [0, 1], 0.5 at every integer lattice point.
float PerlinNoise(float x, float y);

}  // namespace mischief
