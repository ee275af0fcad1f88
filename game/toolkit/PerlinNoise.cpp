/*
 * Blends four corner gradients of the lattice cell around a point into one smooth value. A hash
 * from the shuffled table picks each corner's gradient, Grad projects the offset from that corner
 * onto it, and Fade shapes the blend weights.
 */
#include "game/toolkit/PerlinNoise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mischief {

namespace {

// A fixed permutation, so the noise is the same on every run and platform.
const std::array<int, 512>& Permutation() {
  static const std::array<int, 512> perm = [] {
    std::array<int, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = i;
    // Fixed constants drive the shuffle, and unsigned arithmetic wraps by definition, so the order
    // is repeatable. Changing them changes all the noise.
    unsigned state = 2166136261u;
    for (int i = 255; i > 0; --i) {
      state = state * 1664525u + 1013904223u;
      std::swap(p[i], p[static_cast<int>(state % static_cast<unsigned>(i + 1))]);
    }
    std::array<int, 512> out{};
    // The table is stored twice so that lookups need no further wrapping: the largest index used
    // is 255 + 255 + 1 = 511.
    for (int i = 0; i < 512; ++i) out[i] = p[i & 255];
    return out;
  }();
  return perm;
}

// Rises from 0 to 1 with zero slope and curvature at both ends, so neighbouring cells join without
// visible creases.
float Fade(float t) {
  return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Grad(int hash, float x, float y) {
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

}  // namespace

float PerlinNoise(float x, float y) {
  const auto& p = Permutation();
  const float fx = std::floor(x), fy = std::floor(y);
  // The mask wraps negative cells as well (-1 becomes 255), so the pattern repeats every 256 units
  // along each axis.
  const int xi = static_cast<int>(fx) & 255, yi = static_cast<int>(fy) & 255;
  const float xf = x - fx, yf = y - fy;
  const float u = Fade(xf), v = Fade(yf);
  const int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
  const int ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
  const float x1 = std::lerp(Grad(aa, xf, yf), Grad(ba, xf - 1.0f, yf), u);
  const float x2 = std::lerp(Grad(ab, xf, yf - 1.0f), Grad(bb, xf - 1.0f, yf - 1.0f), u);
  const float n = std::lerp(x1, x2, v);  // about [-1, 1]
  return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

}  // namespace mischief
