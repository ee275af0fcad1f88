/*
 * Compares the corners of each index triple exactly and stops at the first difference; an empty
 * batch counts as uniform.
 */
#include "engine/render/UniformTriangleColors.h"

namespace eng {

bool UniformTriangleColors(const Batch2D& batch) {
  const auto& v = batch.vertices();
  const auto& idx = batch.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Color& c = v[idx[i]].color;
    if (v[idx[i + 1]].color != c || v[idx[i + 2]].color != c) return false;
  }
  return true;
}

}  // namespace eng
