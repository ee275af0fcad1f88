/*
 * Merges small meshes into one world-space vertex and index stream, rebuilding only from the first
 * difference with the previous pass. Call Begin, then Append for each submesh, then End. While
 * each key matches the stored one at the same position, the cursors merely advance over kept data;
 * the first mismatch calls Diverge, and the rest of the pass is written anew. A changed order of
 * appends therefore costs a rebuild.
 */
#include "engine/render/DrawBatcher.h"

#include <algorithm>

namespace eng {

namespace {
uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

void DrawBatcher::Begin() {
  keyCursor_ = vertexCursor_ = indexCursor_ = 0;
  reusing_ = true;
  // Sizes here mean nothing changed; Diverge replaces them with the cursors.
  firstChangedVertex_ = vertices_.size();
  firstChangedIndex_ = indices_.size();
}

void DrawBatcher::Diverge() {
  reusing_ = false;
  // All three arrays are cut at matching points, so keys, vertices and indices go on describing
  // the same objects.
  keys_.resize(keyCursor_);
  vertices_.resize(vertexCursor_);
  indices_.resize(indexCursor_);
  firstChangedVertex_ = vertexCursor_;
  firstChangedIndex_ = indexCursor_;
}

SubMesh DrawBatcher::Append(const Mesh& mesh, const SubMesh& sub, const Mat4& model,
                            const Vec4& tint) {
  const Key key{mesh.version(), &mesh, sub, model, tint};
  const size_t nv = mesh.positions.size();
  const SubMesh range{static_cast<uint32_t>(indexCursor_), sub.indexCount};
  if (reusing_ && keyCursor_ < keys_.size() && keys_[keyCursor_] == key) {
    // Same object in the same place as last time: its vertices are already in the stream.
    ++keyCursor_;
    vertexCursor_ += nv;
    indexCursor_ += sub.indexCount;
    return range;
  }
  if (reusing_) Diverge();
  keys_.push_back(key);
  ++keyCursor_;

  // The same normal matrix the per-object path gives the shader.
  const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(model)));
  // After Diverge the sizes equal the cursors, so new data lands where the returned range says.
  const size_t base = vertices_.size();
  vertices_.resize(base + nv);
  const bool hasNormals = mesh.normals.size() >= nv, hasUvs = mesh.uvs.size() >= nv;
  const bool hasColors = mesh.colors.size() >= nv;
  for (size_t i = 0; i < nv; ++i) {
    BatchVertex& v = vertices_[base + i];
    v.position = Vec3(model * Vec4(mesh.positions[i], 1.0f));
    v.normal = normalMatrix * (hasNormals ? mesh.normals[i] : VEC3_UP);
    v.uv = hasUvs ? mesh.uvs[i] : Vec2(0.0f);
    if (hasColors) {
      const Color& c = mesh.colors[i];
      v.color[0] = ToByte(c.r);
      v.color[1] = ToByte(c.g);
      v.color[2] = ToByte(c.b);
      v.color[3] = ToByte(c.a);
    } else {
      v.color[0] = v.color[1] = v.color[2] = v.color[3] = 255;
    }
    v.tint = tint;
  }
  const uint32_t offset = static_cast<uint32_t>(base);
  // The whole mesh's vertices are copied, so its indices need only the base added: with base 100,
  // index 3 becomes 103.
  const auto first = mesh.indices.begin() + sub.firstIndex;
  std::transform(first, first + sub.indexCount, std::back_inserter(indices_),
                 [offset](uint32_t i) { return i + offset; });
  vertexCursor_ += nv;
  indexCursor_ += sub.indexCount;
  return range;
}

void DrawBatcher::End() {
  // Fewer objects than last time: the front is still right, the tail is just dropped.
  if (reusing_ && keyCursor_ < keys_.size()) {
    keys_.resize(keyCursor_);
    vertices_.resize(vertexCursor_);
    indices_.resize(indexCursor_);
    // A pass that is merely shorter has nothing new to send, so Changed stays false.
    firstChangedVertex_ = vertices_.size();
    firstChangedIndex_ = indices_.size();
  }
  reusing_ = false;
}

}  // namespace eng
