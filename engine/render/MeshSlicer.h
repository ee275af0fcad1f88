#pragma once
#include <memory>
#include <optional>

#include "engine/render/Mesh.h"

namespace eng {

// The two halves of a mesh cut by a plane. Each keeps the mesh's submeshes (triangles across
// the plane are split, their normals, UVs and colours interpolated) and adds one last submesh:
// the cap closing the cut, flat, facing out of its half, with UVs projected on the plane.
struct SlicedMesh {
  std::shared_ptr<Mesh> positive;  // the side the plane's normal points to
  std::shared_ptr<Mesh> negative;
  int capLoops = 0;  // closed outlines the cut made (one for a convex mesh)
};

// Cuts `mesh` by the plane through `point` with `normal` (in the mesh's own space). Nothing
// when the plane misses it (every vertex on one side, or on the plane).
//
// The cut's outline is chained into closed loops and each loop is capped on its own, so a
// concave mesh whose cut is several separate outlines (a U cut across both arms) is capped
// right; an outline inside another (cutting a tube across) is capped as two filled discs, and
// an outline the mesh leaves open (a mesh with holes) gets no cap.
std::optional<SlicedMesh> SliceMesh(const Mesh& mesh, const Vec3& point, const Vec3& normal);

// Volume enclosed by a closed mesh (positive when its faces point out).
float EnclosedVolume(const Mesh& mesh);

}  // namespace eng
