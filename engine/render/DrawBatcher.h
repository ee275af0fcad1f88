#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Math.h"

namespace eng {

// A vertex already placed in the world, as a merged draw reads it: the object's matrix and tint
// are applied on the CPU, so many small objects sharing a material become one draw.
struct BatchVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  uint8_t color[4];
  Vec4 tint;
};

// Builds one pass's stream of pre-transformed small meshes. Software rasterisers pay a large
// fixed cost per draw; copying a few dozen vertices is cheaper than that. The stream is kept
// between passes: when a pass appends the same objects in the same places as the last one, the
// unchanged front of the stream is neither rebuilt nor uploaded again (static scenery).
class DrawBatcher {
 public:
  // Bigger meshes draw on their own: transforming them on the CPU would cost more than a draw.
  static constexpr size_t MAX_VERTICES = 512;
  static bool Fits(const Mesh& mesh) {
    return !mesh.positions.empty() && mesh.positions.size() <= MAX_VERTICES;
  }

  // Starts a pass; what follows is compared with the previous pass.
  void Begin();
  // Appends a submesh placed by model and tinted; returns its index range in the stream.
  SubMesh Append(const Mesh& mesh, const SubMesh& sub, const Mat4& model, const Vec4& tint);
  // Ends the pass, dropping what the last pass had beyond this one.
  void End();

  const std::vector<BatchVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  // Where this pass's stream first differs from the last one's (the sizes when it does not):
  // only the tail from here needs uploading.
  size_t firstChangedVertex() const { return firstChangedVertex_; }
  size_t firstChangedIndex() const { return firstChangedIndex_; }
  bool Changed() const {
    return firstChangedVertex_ < vertices_.size() || firstChangedIndex_ < indices_.size();
  }

 private:
  struct Key {
    uint64_t meshVersion;
    const Mesh* mesh;
    SubMesh sub;
    Mat4 model;
    Vec4 tint;
    bool operator==(const Key& o) const {
      return meshVersion == o.meshVersion && mesh == o.mesh && sub.firstIndex == o.sub.firstIndex &&
             sub.indexCount == o.sub.indexCount && model == o.model && tint == o.tint;
    }
  };
  // Forgets everything from the cursor on, so appends rebuild from there.
  void Diverge();

  std::vector<BatchVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Key> keys_;
  size_t keyCursor_ = 0, vertexCursor_ = 0, indexCursor_ = 0;
  bool reusing_ = false;
  size_t firstChangedVertex_ = 0, firstChangedIndex_ = 0;
};

}  // namespace eng
