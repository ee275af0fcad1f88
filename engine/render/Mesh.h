#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace eng {

// An axis-aligned box.
struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(const Vec3& p) const;
  void Encapsulate(const Vec3& p);
};

// A morph target: per-vertex offsets added to the base mesh in proportion to its weight
// (0..100, as animation tools author them).
struct BlendShape {
  std::string name;
  std::vector<Vec3> deltaPositions;
  std::vector<Vec3> deltaNormals;  // may be empty
};

// A range of the index list drawn with one material.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class Mesh;

// A coarser stand-in for a mesh, drawn while the mesh looks small: the same shape with fewer
// triangles (on the software rasteriser the frame cost follows the triangle count).
struct MeshLod {
  std::shared_ptr<const Mesh> mesh;
  // Drawn while the mesh's bounding sphere spans at most this many pixels on screen.
  float maxScreenSize = 0.0f;
  // Makes the mesh on first use when none is given, so unused variants cost nothing.
  std::function<std::shared_ptr<const Mesh>()> build;
};

// Triangle mesh kept on the CPU; the renderer uploads it when its version changes. Triangles are
// clockwise seen from their front side (the scene is left-handed), so cross(b - a, c - a) points
// out of the surface.
class Mesh {
 public:
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;  // optional; white when empty
  std::vector<uint32_t> indices;
  std::vector<SubMesh> subMeshes;  // empty: one submesh over every index
  std::vector<BlendShape> blendShapes;
  // Frequently rebuilt meshes (trails, deforming shapes) use a streaming GPU buffer.
  bool dynamic = false;

  size_t VertexCount() const { return positions.size(); }
  size_t TriangleCount() const { return indices.size() / 3; }
  size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
  SubMesh GetSubMesh(size_t i) const;

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Smooth normals: area-weighted face normals summed per vertex.
  void RecalculateNormals();
  void Clear();

  // Call after editing the arrays: gives the mesh a new version so the renderer re-uploads.
  // Versions are unique across all meshes, so a new mesh that happens to reuse a freed one's
  // address never looks like the old one to a cache.
  void MarkChanged();
  uint64_t version() const { return version_; }

  // -1 when there is no such shape.
  int BlendShapeIndex(std::string_view shapeName) const;
  // Writes base + sum(weight / 100 * delta) into out (positions, normals); out keeps the rest.
  void ApplyBlendShapes(const std::vector<float>& weights, Mesh& out) const;

  // Appends another mesh (its vertices transformed by m) into this one.
  void Append(const Mesh& other, const Mat4& m = Mat4(1.0f));

  // Coarser variants for small on-screen sizes, any order. They stand for the mesh as it is
  // now: once it changes (a new version) they are no longer used.
  void SetLods(std::vector<MeshLod> lods);
  const std::vector<MeshLod>& lods() const { return lods_; }
  // What to draw when the bounding sphere spans `pixels` on screen: the coarsest variant fine
  // enough for that size, else this mesh.
  const Mesh& ForScreenSize(float pixels) const;

 private:
  Bounds bounds_;
  uint64_t version_ = NextVersion();
  mutable std::vector<MeshLod> lods_;  // by maxScreenSize, smallest first; built when first used
  uint64_t lodsVersion_ = 0;           // the version the variants were made for
  static uint64_t NextVersion();
};

}  // namespace eng
