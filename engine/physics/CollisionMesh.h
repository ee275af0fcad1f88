#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"

namespace eng {

// Geometry for a MeshCollider, kept apart from render meshes so physics does not depend on the
// renderer. Triangles are index triples; uvs (optional) run parallel to positions.
struct CollisionMesh {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;

  size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace eng
