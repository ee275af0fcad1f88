/*
 * Gathers UI triangles into shared vertex and index lists, with draw records naming ranges of
 * indices. AddQuad passes its corners to Add, which extends the last record or starts another.
 * Clear empties all three lists, since they refer to one another.
 */
#include "engine/render/Batch2D.h"

namespace eng {

void Batch2D::Clear() {
  vertices_.clear();
  indices_.clear();
  draws_.clear();
}

void Batch2D::Add(const Vertex2D* vertices, size_t vertexCount, const uint32_t* indices,
                  size_t indexCount, const std::shared_ptr<Texture>& texture, bool alphaMask,
                  Vec4 clip) {
  uint32_t base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  uint32_t first = static_cast<uint32_t>(indices_.size());
  // Callers count from their own first vertex; after one quad, a second one's 0, 1, 2 become 4, 5,
  // 6.
  for (size_t i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
  if (!draws_.empty()) {
    Draw2D& last = draws_.back();
    // Only the last draw may grow: joining an earlier one would change the order of painting.
    if (last.texture == texture && last.alphaMask == alphaMask && last.clip == clip &&
        last.firstIndex + last.indexCount == first) {
      last.indexCount += static_cast<uint32_t>(indexCount);
      return;
    }
  }
  draws_.push_back(Draw2D{texture, alphaMask, clip, first, static_cast<uint32_t>(indexCount)});
}

void Batch2D::AddQuad(Vec2 tl, Vec2 br, Color color, const std::shared_ptr<Texture>& texture,
                      Vec2 uv0, Vec2 uv1, bool alphaMask, Vec4 clip) {
  Vertex2D v[4] = {{tl, uv0, color},
                   {{br.x, tl.y}, {uv1.x, uv0.y}, color},
                   {br, uv1, color},
                   {{tl.x, br.y}, {uv0.x, uv1.y}, color}};
  const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
  Add(v, 4, idx, 6, texture, alphaMask, clip);
}

}  // namespace eng
